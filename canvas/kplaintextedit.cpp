#include "kplaintextedit.h"

#include <QMouseEvent>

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
