// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerbotextbox.h"

#include "kplaintextedit.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextDocument>

#include <algorithm>

KerboTextBox::KerboTextBox(QWidget* parent)
    : QWidget(parent)
    , m_edit(new KPlainTextEdit(this))
    , m_closeButton(new QPushButton(parent))
{
    setMouseTracking(true);
    m_closeButton->setGeometry(QRect(pos(), QSize(0, 0)));
    m_closeButton->setFlat(true);
    // A click on it must not first take the keyboard from the note, which would put it away.
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    const QIcon icon(QStringLiteral(":/images/delete-icon.png"));
    if (icon.availableSizes().isEmpty()) {
        // Without its picture the button would be an invisible flat square.
        m_closeButton->setText(QStringLiteral("\u2715"));
    } else {
        m_closeButton->setIcon(icon);
        m_closeButton->setIconSize(QSize(31, 31));
    }
    m_closeButton->show();
    connect(m_closeButton, &QPushButton::clicked, this, &KerboTextBox::sl_m_closeButton_clicked);
    // Only typing grows the note: a re-wrap after the user's own resize does not undo it.
    connect(m_edit->document(), &QTextDocument::contentsChanged, this, &KerboTextBox::fitToText);
    connect(m_edit, &KPlainTextEdit::left, this, &KerboTextBox::s_left);
    emit s_created(this);
}

KerboTextBox::~KerboTextBox()
{
    delete m_closeButton;
}

bool KerboTextBox::isOnGrip(const QSize& size, const QPoint& point)
{
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    return QRect(QPoint(right - 10, bottom - 10), QPoint(right + 9, bottom + 9)).contains(point);
}

void KerboTextBox::updateCloseButton()
{
    if (!m_closeButton) {
        return;
    }
    // isHidden(), not isVisible(): the note counts as shown even while the canvas is hidden.
    m_closeButton->setVisible(!isHidden());
    placeCloseButton();
}

void KerboTextBox::placeCloseButton()
{
    if (!m_closeButton) {
        return;
    }
    m_closeButton->setGeometry(closeButtonGeometry(geometry()));
    m_closeButton->raise();
}

QRect KerboTextBox::closeButtonGeometry(const QRect& note)
{
    const int left = note.x() + note.width() - 16;
    return QRect(QPoint(left, note.y() - 16), QPoint(left + 30, note.y() + 14));
}

void KerboTextBox::fitToText()
{
    if (m_sizedByUser || !parentWidget()) {
        return;
    }
    const int wanted = std::min(m_edit->textHeight(), parentWidget()->height() - y());
    if (wanted > height()) {
        resize(width(), wanted);
    }
}

void KerboTextBox::renderForPicture(QPaintDevice* target, const QPoint& offset)
{
    // Neither the grip nor the text cursor belongs in the picture.
    m_edit->setGripShown(false);
    const int cursorWidth = m_edit->cursorWidth();
    m_edit->setCursorWidth(0);
    render(target, offset, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    m_edit->setCursorWidth(cursorWidth);
    m_edit->setGripShown(true);
}

void KerboTextBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_pressPos = event->position().toPoint();
    m_startPos = pos();
    m_startSize = size();
    m_mode = isOnGrip(size(), m_pressPos) ? Resizing : Moving;
    m_dragging = true;
}

void KerboTextBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    const Qt::CursorShape shape = isOnGrip(size(), pos) ? Qt::SizeFDiagCursor : Qt::IBeamCursor;
    setCursor(shape);
    m_edit->viewport()->setCursor(shape);
    if (!m_dragging) {
        return;
    }
    if (m_mode == Moving) {
        move(this->pos() + (pos - m_pressPos));
    } else if (m_mode == Resizing) {
        resize(std::max(MinimumSize, pos.x() + m_startSize.width() - m_pressPos.x()),
               std::max(MinimumSize, pos.y() + m_startSize.height() - m_pressPos.y()));
    }
    placeCloseButton();
}

void KerboTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    finishDrag();
}

void KerboTextBox::finishDrag()
{
    if (!m_dragging) {
        return;
    }
    const int mode = m_mode;
    m_mode = None;
    m_dragging = false;
    setCursor(Qt::ArrowCursor);
    m_edit->viewport()->setCursor(Qt::IBeamCursor);
    // A click, to type, is no step: an empty one would also throw away what could be redone.
    if (mode == Moving && pos() != m_startPos) {
        emit s_moved(this, m_startPos, pos());
    } else if (mode == Resizing && size() != m_startSize) {
        m_sizedByUser = true;
        emit s_resized(this, m_startSize, size());
    }
}

void KerboTextBox::resizeEvent(QResizeEvent* event)
{
    m_edit->resize(event->size());
}

void KerboTextBox::sl_m_closeButton_clicked()
{
    hide();
    if (m_closeButton) {
        m_closeButton->hide();
    }
    emit s_deleted(this);
}
