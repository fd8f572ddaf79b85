// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotation.h"

#include <QLine>

// The figures given by two points: a straight line from point 0 to point 1 (its ends are the
// handles), and an ellipse outline or a filled rectangle in the box the two points span (its
// corners are the handles).
class FigureAnnotation : public Annotation
{
public:
    // `kind`: Line, Ellipse or FilledRectangle.
    FigureAnnotation(Kind kind, const QColor& colour, qreal width, const QLine& line);

    QLine line() const;
    QRect rect() const;

    void paint(QPainter* painter, const QRect& area = QRect()) const override;
    QRect reach() const override;
    bool isHit(const QPoint& point) const override;
    QPolygon handles() const override;
    QPolygon reshaped(const QPolygon& start, int handle, const QPoint& pos) const override;

    // How far the figure of `width` reaches beyond the box its points span.
    static int margin(qreal width);
};
