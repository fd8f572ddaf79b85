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
    m_band = event->modifiers() == Qt::ShiftModifier ? Band::Undecided : Band::None;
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
    if (m_band == Band::Undecided && pos != m_startPos) {
        // The first move away from the press decides the band's direction: the row, unless
        // the move is nearer to straight down or up than to 45 degrees.
        const QPoint d = pos - m_startPos;
        m_band = std::abs(d.x()) <= std::abs(d.y()) * 0.41421356 ? Band::Column : Band::Row;
    }
    QPoint point = pos;
    if (m_band == Band::Row || m_band == Band::Undecided) {
        point.setY(m_startPos.y());
    }
    if (m_band == Band::Column || m_band == Band::Undecided) {
        point.setX(m_startPos.x());
    }
    repaintAround(pos, m_annotations->extendStroke(m_stroke, point));
}

void PenLayer::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_drawing) {
        return;
    }
    m_band = Band::None;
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
