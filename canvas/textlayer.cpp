// SPDX-License-Identifier: GPL-3.0-or-later
#include "textlayer.h"

#include "annotationlist.h"
#include "commandaddannotation.h"
#include "commandremoveannotation.h"
#include "commandreshape.h"
#include "kerbotextbox.h"
#include "kplaintextedit.h"
#include "noteannotation.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

// Creates text notes by dragging and switches them between live widget and painted annotation. A
// press on a note opens it; elsewhere it makes a bare KerboTextBox, which the drag sizes and the
// release wraps in a NoteAnnotation, connects, inserts and opens. From then on the box's own
// signals drive the note: moves, resizes and deletion become commands, and losing the keyboard
// closes it. m_newNote and m_drawing are set together by the press and reset together by the
// release.
TextLayer::TextLayer(QWidget* canvas)
    : Layer(canvas)
{}

TextLayer::~TextLayer()
{
    // Set only while a new box is being dragged open; after the release it is null and this does
    // nothing.
    delete m_newNote;
}

QString TextLayer::layerName() const
{
    return QStringLiteral("TextLayer");
}

void TextLayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_annotations) {
        return;
    }
    m_startPos = event->position().toPoint();
    Annotation* hit = m_annotations->itemAt(m_startPos);
    if (hit && hit->kind() == Annotation::Kind::Note) {
        openNote(static_cast<NoteAnnotation*>(hit));
        return;
    }
    auto* box = new KerboTextBox(m_canvas);
    box->resize(0, 0);
    box->move(m_startPos);
    box->show();
    m_newNote = box;
    m_drawing = true;
}

void TextLayer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drawing) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    // The top-left corner stays where the press was, so dragging left or up only gives the minimum
    // size.
    m_newNote->resize(std::max(KerboTextBox::MinimumSize, pos.x() - m_startPos.x()),
                      std::max(KerboTextBox::MinimumSize, pos.y() - m_startPos.y()));
}

void TextLayer::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_drawing) {
        return;
    }
    // The pointer is given up before the note gets the box, so the destructor will not delete a
    // box that a note uses.
    KerboTextBox* box = std::exchange(m_newNote, nullptr);
    m_drawing = false;
    // A plain click, which leaves the box tiny, still gives a 100 by 100 note; 150 by 40 becomes
    // 150 by 100. The placement below needs this final size.
    box->resize(std::max(MinimumNoteSize, box->width()), std::max(MinimumNoteSize, box->height()));
    box->move(placedOnCanvas(box->geometry()));
    box->setMouseTracking(true);
    auto* note = new NoteAnnotation(box);
    watch(note);
    m_annotations->insert(note);
    emit s_commandexecuted(new CommandAddAnnotation(m_annotations, note));
    // The user opened the note to write in it.
    openNote(note);
}

void TextLayer::watch(NoteAnnotation* note)
{
    KerboTextBox* box = note->box();
    connect(box, &KerboTextBox::s_moved, this, [this, note](KerboTextBox*, QPoint from, QPoint) {
        // The note already has its new position here, and a move keeps the size, so the old
        // rectangle is the old corner with the present size: from (10,20) at 100 by 100 it runs to
        // (109,119).
        const QRect now = note->rect();
        const QRect before(from, now.size());
        emit s_commandexecuted(
            new CommandReshape(m_annotations, note,
                               QPolygon({before.topLeft(), before.bottomRight()}), note->points()));
    });
    connect(box, &KerboTextBox::s_resized, this, [this, note](KerboTextBox*, QSize from, QSize) {
        // The reverse of a move: the top-left corner is taken as unchanged and only the old size
        // comes from the signal.
        const QRect before(note->rect().topLeft(), from);
        emit s_commandexecuted(
            new CommandReshape(m_annotations, note,
                               QPolygon({before.topLeft(), before.bottomRight()}), note->points()));
    });
    connect(box, &KerboTextBox::s_deleted, this, [this, note](KerboTextBox*) {
        // A note already out of the list must not be removed by a second command.
        if (m_annotations->contains(note)) {
            emit s_commandexecuted(new CommandRemoveAnnotation(m_annotations, note));
            m_canvas->setFocus(Qt::OtherFocusReason);
        }
    });
    connect(box, &KerboTextBox::s_left, this, [this, note] { closeNote(note); });
}

void TextLayer::openNote(NoteAnnotation* note)
{
    for (Annotation* other : m_annotations->items()) {
        if (other != note && other->kind() == Annotation::Kind::Note) {
            closeNote(static_cast<NoteAnnotation*>(other));
        }
    }
    const bool wasOpen = note->isOpen();
    note->open();
    if (wasOpen) {
        return;
    }
    // Taken out of the annotations' picture: the widget shows it now.
    m_annotations->refresh(note->reach());
}

void TextLayer::closeNote(NoteAnnotation* note)
{
    // Makes repeated calls harmless, as when a box reports s_left after its note has been put
    // away.
    if (!note->isOpen() || !m_annotations->contains(note)) {
        return;
    }
    // Ends a drag in progress before the note closes, while its box is still the live widget.
    note->box()->finishDrag();
    // Asked before closing, because hiding a widget can move the focus elsewhere.
    const bool hadFocus = note->box()->isAncestorOf(QApplication::focusWidget());
    note->close();
    if (note->isEmptied()) {
        emit s_commandexecuted(new CommandRemoveAnnotation(m_annotations, note));
    } else {
        m_annotations->refresh(note->reach());
    }
    if (hadFocus) {
        m_canvas->setFocus(Qt::OtherFocusReason);
    }
}

void TextLayer::closeNotes()
{
    if (!m_annotations) {
        return;
    }
    // Works on its own copy of the list, because closeNote may emit a removal for an emptied note
    // during the loop.
    const QList<Annotation*> items = m_annotations->items();
    for (Annotation* annotation : items) {
        if (annotation->kind() == Annotation::Kind::Note) {
            closeNote(static_cast<NoteAnnotation*>(annotation));
        }
    }
}

void TextLayer::finishNoteDrags()
{
    if (!m_annotations) {
        return;
    }
    for (Annotation* annotation : m_annotations->items()) {
        if (annotation->kind() == Annotation::Kind::Note) {
            static_cast<NoteAnnotation*>(annotation)->box()->finishDrag();
        }
    }
}

QPoint TextLayer::placedOnCanvas(const QRect& note) const
{
    // The note with its close button, which sticks out over the top-right corner: a part off
    // the canvas could be neither seen nor pressed.
    const QRect whole = note.united(KerboTextBox::closeButtonGeometry(note));
    const QRect canvas = canvasRect();
    const auto shift = [](int start, int end, int first, int last) {
        // Pulls back what sticks out at the far end, but never past the near edge, which wins when
        // the note is too large. On a canvas from 0 to 799, a span from 750 to 859 shifts by -60,
        // while one from 750 to 1749 shifts by -750 to start at 0.
        const int back = std::min(0, last - end);
        return start + back < first ? first - start : back;
    };
    return note.topLeft() +
           QPoint(shift(whole.left(), whole.right(), canvas.left(), canvas.right()),
                  shift(whole.top(), whole.bottom(), canvas.top(), canvas.bottom()));
}
