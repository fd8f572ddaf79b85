// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapelayer.h"

#include "rectangleannotation.h"

#include <algorithm>

// Draws a dragged diagonal as a rectangle outline and makes the annotation for it, both with the
// layer's current colour and width.
ShapeLayer::ShapeLayer(QWidget* canvas)
    : DragLayer(canvas)
{
    m_colour = shapeColour();
    m_width = ShapeWidth;
}

int ShapeLayer::margin() const
{
    return RectangleAnnotation::margin(m_width);
}

ShapeLayer::~ShapeLayer() = default;

QString ShapeLayer::layerName() const
{
    return QStringLiteral("ShapeLayer");
}

QRect ShapeLayer::shapeRect(const QLine& line)
{
    // Sorts the coordinates so that the rectangle is never inverted. Both corners belong to it: a
    // drag from (30,5) to (10,25) gives top-left (10,5), bottom-right (30,25) and a width of 21.
    return QRect(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                 QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())));
}

void ShapeLayer::drawFigure(QPainter* painter, const QLine& line) const
{
    RectangleAnnotation::paintRectangle(painter, shapeRect(line), m_colour, m_width);
}

Annotation* ShapeLayer::createAnnotation(const QLine& line) const
{
    return new RectangleAnnotation(m_colour, m_width, line);
}
