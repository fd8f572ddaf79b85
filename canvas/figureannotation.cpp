// SPDX-License-Identifier: GPL-3.0-or-later
#include "figureannotation.h"

#include "shapelayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

// Paints, measures, hit-tests and reshapes a figure stored as just two points. line() and rect()
// derive the geometry from points() on each call, so painting, reach and hit area follow a changed
// point together. In paint() and isHit(), a kind other than Line or Ellipse is handled as the
// filled rectangle.
FigureAnnotation::FigureAnnotation(Kind kind, const QColor& colour, qreal width, const QLine& line)
    : Annotation(kind, colour, width, QPolygon({line.p1(), line.p2()}))
{}

QLine FigureAnnotation::line() const
{
    const QPolygon ends = points();
    return QLine(ends.point(0), ends.point(1));
}

QRect FigureAnnotation::rect() const
{
    return ShapeLayer::shapeRect(line());
}

int FigureAnnotation::margin(qreal width)
{
    // Half the pen and its antialiasing.
    return qCeil(width / 2) + 2;
}

void FigureAnnotation::paint(QPainter* painter, const QRect&) const
{
    painter->save();
    const QPen pen(QBrush(colour()), width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (kind()) {
    case Kind::Line:
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(pen);
        painter->drawLine(line());
        break;
    case Kind::Ellipse:
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(rect());
        break;
    default:
        painter->fillRect(rect(), colour());
        break;
    }
    painter->restore();
}

QRect FigureAnnotation::reach() const
{
    // The fill uses no pen, so its width is left out; an outline of width 5 reaches 3 + 2 = 5
    // pixels.
    const int m = kind() == Kind::FilledRectangle ? 1 : margin(width());
    return rect().adjusted(-m, -m, m, m);
}

bool FigureAnnotation::isHit(const QPoint& point) const
{
    // Keeps thin figures easy to grab.
    const qreal tolerance = std::max(width() / 2, HitTolerance);
    switch (kind()) {
    case Kind::Line:
        return distance(point, line().p1(), line().p2()) <= tolerance;
    case Kind::Ellipse: {
        // Near the outline: the distance of the point, scaled onto a circle, from its radius.
        const QRectF r = rect();
        const QPointF c = r.center();
        // At least 1, since a flat box would otherwise divide by zero below.
        const qreal a = std::max(r.width() / 2, 1.0);
        const qreal b = std::max(r.height() / 2, 1.0);
        const qreal dx = (point.x() - c.x()) / a;
        const qreal dy = (point.y() - c.y()) / b;
        // With a = 50 and b = 20, a point 22 below the centre gives 0.1 * 20 = 2; the centre
        // itself gives 20, so the hollow inside is normally no hit.
        const qreal off = std::abs(std::sqrt(dx * dx + dy * dy) - 1) * std::min(a, b);
        return off <= tolerance;
    }
    default:
        return rect().contains(point);
    }
}

QPolygon FigureAnnotation::handles() const
{
    return kind() == Kind::Line ? points() : Annotation::handles();
}

QPolygon FigureAnnotation::reshaped(const QPolygon& start, int handle, const QPoint& pos) const
{
    if (kind() != Kind::Line) {
        return Annotation::reshaped(start, handle, pos);
    }
    QPolygon ends = start;
    // The handle is the index of the line's end, 0 or 1, in the order handles() returns them.
    ends.setPoint(handle, pos);
    return ends;
}
