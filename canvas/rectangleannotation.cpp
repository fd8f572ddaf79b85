// SPDX-License-Identifier: GPL-3.0-or-later
#include "rectangleannotation.h"

#include "shapelayer.h"

#include <QPainter>
#include <QtMath>

// Keeps a rectangle as the two ends of its diagonal and derives the normal rectangle from them
// each time it is needed. paint(), reach() and isHit() all go through rect(), so they agree after
// the points change. The painting and margin helpers are static and take plain values, so they
// work without an annotation.
RectangleAnnotation::RectangleAnnotation(const QColor& colour, qreal width, const QLine& diagonal)
    : Annotation(Kind::Rectangle, colour, width, QPolygon({diagonal.p1(), diagonal.p2()}))
{}

QRect RectangleAnnotation::rect() const
{
    const QPolygon diagonal = points();
    return ShapeLayer::shapeRect(QLine(diagonal.point(0), diagonal.point(1)));
}

void RectangleAnnotation::paintRectangle(QPainter* painter, const QRect& rect, const QColor& colour,
                                         qreal width)
{
    painter->setPen(
        QPen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRects(&rect, 1);
}

int RectangleAnnotation::margin(qreal width)
{
    // The full width is counted, so a pen of 5 gives a margin of 10.
    return qCeil(width) + 5;
}

void RectangleAnnotation::paint(QPainter* painter, const QRect&) const
{
    paintRectangle(painter, rect(), colour(), width());
}

QRect RectangleAnnotation::reach() const
{
    const int m = margin(width());
    return rect().adjusted(-m, -m, m, m);
}

bool RectangleAnnotation::isHit(const QPoint& point) const
{
    // The outline takes the press; inside it the picture stays free for what lies below.
    const QPolygon edges = corners(rect());
    // A thin outline still takes presses within HitTolerance; a thick one takes them across its
    // whole stroke.
    const qreal tolerance = std::max(width() / 2, HitTolerance);
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the loop: the last edge runs from corner 3 back to corner 0.
        if (distance(point, edges.point(i), edges.point((i + 1) % 4)) <= tolerance) {
            return true;
        }
    }
    return false;
}
