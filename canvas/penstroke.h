// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotation.h"

#include <QPen>

// A freehand stroke through its points: a dot where it began, then one segment to each further
// point, painted in the order the mouse drew them.
class PenStroke : public Annotation
{
public:
    PenStroke(const QColor& colour, qreal width, const QPoint& start);

    // The stroke's first point, then each point the mouse went on to.
    void append(const QPoint& point);
    // Paints segment `index` alone: the dot for 0, else the line from the point before.
    void paintSegment(QPainter* painter, int index) const;
    // The canvas pixels segment `index` touches.
    QRect segmentReach(int index) const;

    void paint(QPainter* painter, const QRect& area = QRect()) const override;
    QRect reach() const override;
    bool isHit(const QPoint& point) const override;

    QPen pen() const;

private:
    int margin() const;
};
