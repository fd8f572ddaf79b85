// SPDX-License-Identifier: GPL-3.0-or-later
#include "penstroke.h"

#include <QPainter>
#include <QtMath>

PenStroke::PenStroke(const QColor& colour, qreal width, const QPoint& start)
    : Annotation(Kind::Pen, colour, width, QPolygon({start}))
{}

void PenStroke::append(const QPoint& point)
{
    appendPoint(point);
}

QPen PenStroke::pen() const
{
    return QPen(QBrush(colour(), Qt::SolidPattern), width(), Qt::SolidLine, Qt::RoundCap,
                Qt::BevelJoin);
}

int PenStroke::margin() const
{
    // Half the pen's width and a pixel of antialiasing.
    return qCeil(width() / 2) + 1;
}

void PenStroke::paintSegment(QPainter* painter, int index) const
{
    const QPolygon path = points();
    if (index == 0) {
        // The toolkit strokes nothing for a line of no length; the round pen's dot is wanted.
        painter->drawPoint(path.first());
    } else {
        painter->drawLine(path.point(index - 1), path.point(index));
    }
}

QRect PenStroke::segmentReach(int index) const
{
    const QPolygon path = points();
    const QPoint from = path.point(std::max(0, index - 1));
    const int m = margin();
    return QRect(from, path.point(index)).normalized().adjusted(-m, -m, m, m);
}

void PenStroke::paint(QPainter* painter, const QRect& area) const
{
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    // A long stroke that crosses the part drawn again paints only its segments there: each
    // touches nothing beyond its own reach.
    for (int i = 0; i < points().size(); ++i) {
        if (area.isNull() || segmentReach(i).intersects(area)) {
            paintSegment(painter, i);
        }
    }
}

QRect PenStroke::reach() const
{
    const int m = margin();
    return points().boundingRect().adjusted(-m, -m, m, m);
}

bool PenStroke::isHit(const QPoint& point) const
{
    const QPolygon path = points();
    const qreal tolerance = std::max(width() / 2, HitTolerance);
    if (!reach()
             .adjusted(-HitTolerance, -HitTolerance, HitTolerance, HitTolerance)
             .contains(point)) {
        return false;
    }
    for (int i = 0; i < path.size(); ++i) {
        if (distance(point, path.point(std::max(0, i - 1)), path.point(i)) <= tolerance) {
            return true;
        }
    }
    return false;
}
