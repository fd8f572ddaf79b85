// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotation.h"

#include <QLine>

// A rectangle outline given by its diagonal (point 0 where the drag began, point 1 where it
// ended); its corners are the handles.
class RectangleAnnotation : public Annotation
{
public:
    RectangleAnnotation(const QColor& colour, qreal width, const QLine& diagonal);

    QRect rect() const;

    void paint(QPainter* painter, const QRect& area = QRect()) const override;
    QRect reach() const override;
    bool isHit(const QPoint& point) const override;

    static void paintRectangle(QPainter* painter, const QRect& rect, const QColor& colour,
                               qreal width);
    // Half the pen's width and its antialiasing around the rectangle.
    static int margin(qreal width);
};
