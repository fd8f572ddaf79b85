// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotation.h"

#include <QLine>
#include <QPen>

// A straight arrow from its tail (point 0) to its head (point 1). Each end is a handle.
class ArrowAnnotation : public Annotation
{
public:
    ArrowAnnotation(const QColor& colour, qreal width, const QLine& line);

    QLine line() const;

    void paint(QPainter* painter, const QRect& area = QRect()) const override;
    QRect reach() const override;
    bool isHit(const QPoint& point) const override;
    QPolygon handles() const override;
    QPolygon reshaped(const QPolygon& start, int handle, const QPoint& pos) const override;

    // Paints an arrow along `line`, as one annotation or as the one being dragged open.
    static void paintArrow(QPainter* painter, const QLine& line, const QColor& colour, qreal width);
    // How far an arrow may reach beyond the rectangle spanned by its line: the head and the pen.
    static int margin(qreal width);
};
