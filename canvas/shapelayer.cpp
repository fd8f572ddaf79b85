#include "shapelayer.h"

#include "commanddrawshape.h"

#include <QPainter>

#include <algorithm>

namespace {
// Room for half the pen's width and its antialiasing around the rectangle.
constexpr int ShapeMargin = 10;
} // namespace

ShapeLayer::ShapeLayer(QWidget* canvas)
    : DragLayer(canvas, ShapeMargin)
{}

ShapeLayer::~ShapeLayer() = default;

QString ShapeLayer::layerName() const
{
    return QStringLiteral("ShapeLayer");
}

QPen ShapeLayer::shapePen()
{
    return QPen(QBrush(Qt::red, Qt::SolidPattern), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

QRect ShapeLayer::shapeRect(const QLine& line)
{
    return QRect(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                 QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())));
}

void ShapeLayer::drawShape(const QLine& line)
{
    drawFinished(line);
}

void ShapeLayer::redrawShapes()
{
    redrawAll();
}

void ShapeLayer::drawFigure(QPainter* painter, const QLine& line) const
{
    const QRect rect = shapeRect(line);
    painter->setPen(shapePen());
    painter->setBrush(Qt::NoBrush);
    painter->drawRects(&rect, 1);
}

Command* ShapeLayer::createCommand(const QLine& line)
{
    return new CommandDrawShape(this, line);
}
