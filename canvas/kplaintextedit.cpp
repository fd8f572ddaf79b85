// SPDX-License-Identifier: GPL-3.0-or-later
#include "kplaintextedit.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>

#include <cmath>

KPlainTextEdit::KPlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setMouseTracking(true);
    // Text wraps at the note's edge and the user makes the note as large as the text needs. A
    // scroll bar would cover the note's resize corner and end up in the flattened picture.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(QFont(QStringLiteral("Arial"), 18, QFont::Normal, false));
    setStyleSheet(QStringLiteral("KPlainTextEdit {  border-width: 2px; border-color: #FFC400; "
                                 "border-style: solid; background-color: yellow;}"));
}

KPlainTextEdit::~KPlainTextEdit() = default;

int KPlainTextEdit::textHeight() const
{
    qreal height = 2 * document()->documentMargin();
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        height += blockBoundingRect(block).height();
    }
    return int(std::ceil(height)) + 2 * frameWidth();
}

void KPlainTextEdit::setGripShown(bool shown)
{
    m_gripShown = shown;
}

void KPlainTextEdit::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (!m_gripShown) {
        return;
    }
    // Three short diagonals in the border's colour, inside the corner that resizes the note.
    QPainter painter(viewport());
    painter.setPen(QPen(QColor::fromRgb(BorderColour), 2));
    const QPoint corner = viewport()->rect().bottomRight();
    for (const int k : {3, 6, 9}) {
        painter.drawLine(corner - QPoint(k, 0), corner - QPoint(0, k));
    }
}

void KPlainTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        emit left();
    }
}

void KPlainTextEdit::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

void KPlainTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void KPlainTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}
