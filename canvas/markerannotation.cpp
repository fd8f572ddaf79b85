// SPDX-License-Identifier: GPL-3.0-or-later
#include "markerannotation.h"

#include <QFont>
#include <QPainter>

// Keeps a numbered disc whose whole geometry follows from one stored point. disc() turns that
// point into a box of fixed size, and painting, reach, hit test and handles all start from that
// box, so moving the point moves them together. The base class gets a width of 0, as the ring's
// pen is set in paint() instead.
MarkerAnnotation::MarkerAnnotation(const QColor& colour, int number, const QPoint& centre)
    : Annotation(Kind::Marker, colour, 0, QPolygon({centre}))
    , m_number(number)
{}

QRect MarkerAnnotation::disc() const
{
    const QPoint c = points().point(0);
    return QRect(c.x() - Diameter / 2, c.y() - Diameter / 2, Diameter, Diameter);
}

void MarkerAnnotation::paint(QPainter* painter, const QRect&) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QColor fill = colour();
    // A white ring parts the disc from content of its own colour.
    painter->setPen(QPen(QColor(255, 255, 255, 230), 2));
    painter->setBrush(fill);
    // Inset by half the ring's 2-pixel pen, so its outer edge ends on the disc's box.
    painter->drawEllipse(QRectF(disc()).adjusted(1, 1, -1, -1));
    QFont font = painter->font();
    font.setBold(true);
    font.setPixelSize(m_number < 100 ? 16 : 12);
    painter->setFont(font);
    // Dark digits on a light disc, white ones on a dark one.
    painter->setPen(fill.lightnessF() > 0.6 ? Qt::black : Qt::white);
    painter->drawText(disc(), Qt::AlignCenter, QString::number(m_number));
    painter->restore();
}

QRect MarkerAnnotation::reach() const
{
    return disc().adjusted(-2, -2, 2, 2);
}

bool MarkerAnnotation::isHit(const QPoint& point) const
{
    const QPoint d = point - disc().center();
    const int r = Diameter / 2 + 2;
    // Squared distances need no root: 15 + 2 gives a radius of 17, so the limit is 289.
    return d.x() * d.x() + d.y() * d.y() <= r * r;
}

QPolygon MarkerAnnotation::handles() const
{
    return corners(disc());
}

QPolygon MarkerAnnotation::reshaped(const QPolygon& start, int, const QPoint&) const
{
    return start;
}
