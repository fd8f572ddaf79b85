// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotation.h"

// A numbered step marker: a filled disc of the marker's colour with its number in it, centred
// on its one point.
class MarkerAnnotation : public Annotation
{
public:
    MarkerAnnotation(const QColor& colour, int number, const QPoint& centre);

    int number() const { return m_number; }
    QRect disc() const;

    void paint(QPainter* painter, const QRect& area = QRect()) const override;
    QRect reach() const override;
    bool isHit(const QPoint& point) const override;
    // The disc's box: the marker is moved, not resized.
    QPolygon handles() const override;
    QPolygon reshaped(const QPolygon& start, int handle, const QPoint& pos) const override;

    static constexpr int Diameter = 30;

private:
    int m_number;
};
