// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapelayer.h"

#include "rectangleannotation.h"

#include <algorithm>

ShapeLayer::ShapeLayer(QWidget* canvas)
    : DragLayer(canvas, RectangleAnnotation::margin(ShapeWidth))
{}

ShapeLayer::~ShapeLayer() = default;

QString ShapeLayer::layerName() const
{
    return QStringLiteral("ShapeLayer");
}

QRect ShapeLayer::shapeRect(const QLine& line)
{
    return QRect(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                 QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())));
}

void ShapeLayer::drawFigure(QPainter* painter, const QLine& line) const
{
    RectangleAnnotation::paintRectangle(painter, shapeRect(line), shapeColour(), ShapeWidth);
}

Annotation* ShapeLayer::createAnnotation(const QLine& line) const
{
    return new RectangleAnnotation(shapeColour(), ShapeWidth, line);
}
