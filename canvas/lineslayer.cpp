// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineslayer.h"

#include "arrowannotation.h"

#include <QPainter>

#include <cmath>

// The arrow tool: it supplies the figure for the dragging done by DragLayer. The preview and the
// finished ArrowAnnotation both take the line, colour and width held at that moment. The static
// head functions work from their arguments alone.
LinesLayer::LinesLayer(QWidget* canvas)
    : DragLayer(canvas)
{
    m_colour = arrowColour();
    m_width = ArrowWidth;
}

int LinesLayer::margin() const
{
    return ArrowAnnotation::margin(m_width);
}

LinesLayer::~LinesLayer() = default;

QString LinesLayer::layerName() const
{
    return QStringLiteral("LinesLayer");
}

void LinesLayer::drawFigure(QPainter* painter, const QLine& line) const
{
    ArrowAnnotation::paintArrow(painter, line, m_colour, m_width);
}

// Vertex 0 lies beyond the line's end, the other two behind it on either side. For a line running
// right to (100, 50) at head scale 1, the angle is 0 and the vertices are (110, 50), (86, 56) and
// (86, 43). A line of no length also counts as angle 0.
QPolygon LinesLayer::arrowHead(const QLine& line, qreal width)
{
    // The angles are kept in single precision and the vertices truncated toward zero, which
    // fixes the head's pixels exactly.
    const float a = std::atan2(double(line.dy()), double(line.dx()));
    // The angles are in radians, about 24 degrees to each side.
    const float b = a - 0.42;
    const float c = a + 0.42;
    const double x2 = line.x2();
    const double y2 = line.y2();
    const double tip = 10 * headScale(width);
    const double back = 15 * headScale(width);
    QPolygon head(3);
    head.setPoint(0, int(x2 + tip * std::cos(double(a))), int(y2 + tip * std::sin(double(a))));
    head.setPoint(1, int(x2 - back * std::cos(double(b))), int(y2 - back * std::sin(double(b))));
    head.setPoint(2, int(x2 - back * std::cos(double(c))), int(y2 - back * std::sin(double(c))));
    return head;
}

void LinesLayer::drawArrowHead(QPainter* painter, const QLine& line, const QColor& colour,
                               qreal width)
{
    const QPolygon head = arrowHead(line, width);
    const QPointF points[3] = {head.point(0), head.point(1), head.point(2)};
    painter->setBrush(QBrush(colour, Qt::SolidPattern));
    painter->setPen(QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter->drawPolygon(points, 3, Qt::OddEvenFill);
}

Annotation* LinesLayer::createAnnotation(const QLine& line) const
{
    return new ArrowAnnotation(m_colour, m_width, line);
}
