// SPDX-License-Identifier: GPL-3.0-or-later
#include "arrowannotation.h"

#include "lineslayer.h"

#include <QPainter>
#include <QtMath>

ArrowAnnotation::ArrowAnnotation(const QColor& colour, qreal width, const QLine& line)
    : Annotation(Kind::Arrow, colour, width, QPolygon({line.p1(), line.p2()}))
{}

QLine ArrowAnnotation::line() const
{
    const QPolygon ends = points();
    // Needs both points, so whatever is given to setPoints() must keep the tail first and the head
    // second.
    return QLine(ends.point(0), ends.point(1));
}

void ArrowAnnotation::paintArrow(QPainter* painter, const QLine& line, const QColor& colour,
                                 qreal width)
{
    painter->setPen(
        QPen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(line);
    LinesLayer::drawArrowHead(painter, line, colour, width);
}

int ArrowAnnotation::margin(qreal width)
{
    // The head reaches 15 pixels back from the tip and 10 beyond it, more on a wide arrow.
    return qCeil(25 * LinesLayer::headScale(width)) + qCeil(width);
}

void ArrowAnnotation::paint(QPainter* painter, const QRect&) const
{
    paintArrow(painter, line(), colour(), width());
}

QRect ArrowAnnotation::reach() const
{
    const int m = margin(width());
    const QLine l = line();
    // Normalized first, since an arrow drawn leftwards or upwards has its corners swapped and the
    // margin would not widen it properly.
    return QRect(l.p1(), l.p2()).normalized().adjusted(-m, -m, m, m);
}

bool ArrowAnnotation::isHit(const QPoint& point) const
{
    const QLine l = line();
    // A thin arrow can still be taken within HitTolerance of its line; a wide one anywhere on its
    // shaft.
    if (distance(point, l.p1(), l.p2()) <= std::max(width() / 2, HitTolerance)) {
        return true;
    }
    return LinesLayer::arrowHead(l, width()).containsPoint(point, Qt::OddEvenFill);
}

QPolygon ArrowAnnotation::handles() const
{
    return points();
}

QPolygon ArrowAnnotation::reshaped(const QPolygon& start, int handle, const QPoint& pos) const
{
    QPolygon ends = start;
    // The handle is the index of the end, 0 or 1; the other end stays as in `start`.
    ends.setPoint(handle, pos);
    return ends;
}
