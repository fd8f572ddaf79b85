// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotation.h"

#include <QLineF>
#include <QtMath>

Annotation::Annotation(Kind kind, const QColor& colour, qreal width, const QPolygon& points)
    : m_kind(kind)
    , m_colour(colour)
    , m_width(width)
    , m_points(points)
{}

Annotation::~Annotation() = default;

QPolygon Annotation::handles() const
{
    return corners(points().boundingRect());
}

// The result depends only on start, handle and pos, so repeated calls with the same start don't
// pile up rounding errors.
QPolygon Annotation::reshaped(const QPolygon& start, int handle, const QPoint& pos) const
{
    const QRect box = start.boundingRect();
    return mapped(start, box, boxWithCornerAt(box, handle, pos));
}

qreal Annotation::distance(const QPointF& point, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const qreal length2 = QPointF::dotProduct(ab, ab);
    // Both ends coincide, so there is no direction to project on and the division below would be
    // by zero.
    if (length2 <= 0) {
        return QLineF(point, a).length();
    }
    // Clamping keeps the nearest point on the segment: for a (0,0), b (10,0) and point (13,4), t
    // goes from 1.3 to 1 and the distance is 5.
    const qreal t = std::clamp(QPointF::dotProduct(point - a, ab) / length2, 0.0, 1.0);
    return QLineF(point, a + t * ab).length();
}

QPolygon Annotation::corners(const QRect& box)
{
    return QPolygon({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()});
}

QPolygon Annotation::mapped(const QPolygon& points, const QRect& from, const QRect& to)
{
    // A box without width or height (a straight band) keeps its offsets along that axis.
    const auto axis = [](int value, int fromStart, int fromLength, int toStart, int toLength) {
        if (fromLength <= 1) {
            return value - fromStart + toStart;
        }
        // A QRect's width counts both edge pixels, so the spans are one less: 5 in a box from 0 of
        // width 11 lands on 20 + 5 * 20 / 10 = 30 in a box from 20 of width 21.
        return toStart + qRound(qreal(value - fromStart) * (toLength - 1) / (fromLength - 1));
    };
    QPolygon result(points.size());
    for (int i = 0; i < points.size(); ++i) {
        result[i] = QPoint(axis(points[i].x(), from.left(), from.width(), to.left(), to.width()),
                           axis(points[i].y(), from.top(), from.height(), to.top(), to.height()));
    }
    return result;
}

QRect Annotation::boxWithCornerAt(const QRect& box, int handle, const QPoint& pos)
{
    const QPolygon all = corners(box);
    // Two steps round the four corners is the diagonal one: 0 pairs with 2, 1 with 3.
    const QPoint opposite = all.point((handle + 2) % 4);
    // Dragging past the fixed corner gives negative sizes, which normalized() turns into a proper
    // box.
    return QRect(opposite, pos).normalized();
}
