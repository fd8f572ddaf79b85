// SPDX-License-Identifier: GPL-3.0-or-later
#include "penlayer.h"

#include "annotationlist.h"
#include "commandaddannotation.h"
#include "penstroke.h"

#include <QMouseEvent>
#include <QtMath>

PenLayer::PenLayer(QWidget* canvas)
    : Layer(canvas)
{
    m_colour = strokeColour();
    m_width = StrokeWidth;
}

PenLayer::~PenLayer() = default;

QString PenLayer::layerName() const
{
    return QStringLiteral("PenLayer");
}

void PenLayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_annotations) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    m_horizontal = event->modifiers() == Qt::ShiftModifier;
    m_startPos = pos;
    m_stroke = new PenStroke(m_colour, m_width, pos);
    // On top, where the stroke goes on growing; the press itself draws the dot.
    m_annotations->insert(m_stroke);
    m_drawing = true;
}

void PenLayer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drawing) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    const QPoint point = m_horizontal ? QPoint(pos.x(), m_startPos.y()) : pos;
    repaintAround(pos, m_annotations->extendStroke(m_stroke, point));
}

void PenLayer::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_drawing) {
        return;
    }
    m_horizontal = false;
    m_drawing = false;
    emit s_commandexecuted(
        new CommandAddAnnotation(m_annotations, std::exchange(m_stroke, nullptr)));
}

void PenLayer::repaintAround(QPoint pos, const QRect& segment)
{
    const int radius = std::max(RepaintRadius, qCeil(m_width));
    const QPoint corner(radius, radius);
    emit s_repainted(QRect(pos - corner, pos + corner).united(segment));
}
