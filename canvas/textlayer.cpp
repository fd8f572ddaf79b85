#include "textlayer.h"

#include "commandcreatetext.h"
#include "commanddeletetext.h"
#include "commandmovetext.h"
#include "commandresizetext.h"
#include "kerbotextbox.h"
#include "kplaintextedit.h"

#include <QMouseEvent>

#include <algorithm>
#include <utility>

TextLayer::TextLayer(QWidget* canvas)
    : Layer(canvas)
    , m_controls(new QList<QWidget*>)
{}

TextLayer::~TextLayer()
{
    qDeleteAll(m_notes);
    delete m_controls;
}

QString TextLayer::layerName() const
{
    return QStringLiteral("TextLayer");
}

void TextLayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_startPos = event->position().toPoint();
    auto* note = new KerboTextBox(m_canvas);
    note->resize(0, 0);
    note->move(m_startPos);
    note->show();
    connect(note, &KerboTextBox::s_moved, this, &TextLayer::sl_moved);
    connect(note, &KerboTextBox::s_resized, this, &TextLayer::sl_resized);
    connect(note, &KerboTextBox::s_deleted, this, &TextLayer::sl_deleted);
    m_notes.append(note);
    m_controls->append(note);
    m_newNote = note;
    m_drawing = true;
}

void TextLayer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drawing) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    m_newNote->resize(std::max(KerboTextBox::MinimumSize, pos.x() - m_startPos.x()),
                      std::max(KerboTextBox::MinimumSize, pos.y() - m_startPos.y()));
}

void TextLayer::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_drawing) {
        return;
    }
    KerboTextBox* note = std::exchange(m_newNote, nullptr);
    note->resize(std::max(MinimumNoteSize, note->width()),
                 std::max(MinimumNoteSize, note->height()));
    note->move(placedOnCanvas(note->geometry()));
    note->setMouseTracking(true);
    note->updateCloseButton();
    // The user opened the note to write in it.
    note->edit()->setFocus();
    m_drawing = false;
    emit s_commandexecuted(new CommandCreateText(this, note));
}

void TextLayer::paint(QPixmap* target, QRect rect)
{
    Layer::paint(target, rect);
    if (!m_finalRender) {
        return;
    }
    // Straight into the final picture rather than through a canvas-size picture of this
    // layer: the result is the same, without the memory and the extra pass. The close buttons
    // are not children of the notes and stay out.
    for (QWidget* note : std::as_const(*m_controls)) {
        static_cast<KerboTextBox*>(note)->renderForPicture(target, note->pos() - rect.topLeft());
    }
}

void TextLayer::showNote(KerboTextBox* note)
{
    m_controls->append(note);
    note->show();
    note->updateCloseButton();
}

void TextLayer::hideNote(KerboTextBox* note)
{
    note->hide();
    note->updateCloseButton();
    m_controls->removeOne(note);
}

void TextLayer::finishNoteDrags()
{
    for (KerboTextBox* note : std::as_const(m_notes)) {
        note->finishDrag();
    }
}

QPoint TextLayer::placedOnCanvas(const QRect& note) const
{
    // The note with its close button, which sticks out over the top-right corner: a part off
    // the canvas could be neither seen nor pressed.
    const QRect whole = note.united(KerboTextBox::closeButtonGeometry(note));
    const QRect canvas = canvasRect();
    const auto shift = [](int start, int end, int first, int last) {
        const int back = std::min(0, last - end);
        return start + back < first ? first - start : back;
    };
    return note.topLeft() +
           QPoint(shift(whole.left(), whole.right(), canvas.left(), canvas.right()),
                  shift(whole.top(), whole.bottom(), canvas.top(), canvas.bottom()));
}

void TextLayer::sl_moved(KerboTextBox* tb, QPoint oldPos, QPoint newPos)
{
    emit s_commandexecuted(new CommandMoveText(this, tb, oldPos, newPos));
}

void TextLayer::sl_resized(KerboTextBox* tb, QSize oldSize, QSize newSize)
{
    emit s_commandexecuted(new CommandResizeText(this, tb, oldSize, newSize));
}

void TextLayer::sl_deleted(KerboTextBox* tb)
{
    m_controls->removeOne(tb);
    emit s_commandexecuted(new CommandDeleteText(this, tb));
}
