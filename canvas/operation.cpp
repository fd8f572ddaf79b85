// SPDX-License-Identifier: GPL-3.0-or-later
#include "operation.h"

#include <QWidget>

Operation::Operation(QWidget* canvas)
    : m_canvas(canvas)
{}

Operation::~Operation() = default;

void Operation::activate()
{
    m_active = true;
}

void Operation::deactivate()
{
    m_active = false;
}

void Operation::enable()
{
    m_enabled = true;
}

void Operation::disable()
{
    // Cleared before deactivate() repaints, so that the repaint already shows the picture
    // without the operation's overlay.
    m_enabled = false;
    deactivate();
}

QRect Operation::canvasRect() const
{
    return QRect(0, 0, m_canvas->width(), m_canvas->height());
}
