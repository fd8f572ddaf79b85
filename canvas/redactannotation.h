// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotation.h"

#include <QImage>

// A redacted area, given by its diagonal like a rectangle: either pixelated (blocks of at least
// MinimumBlock device pixels, each one colour averaged from the captured pixels beneath, so no
// original detail is left) or a solid box of one opaque colour. Both cover whole device pixels
// and are painted without antialiasing, so no original pixel of the area shows through at its
// edges either.
class RedactAnnotation : public Annotation
{
public:
    // `source`: the captured screen in device pixels, with its device pixel ratio; a pixelated
    // area takes its colours from it wherever it lies, never from the annotations under it.
    static RedactAnnotation* pixelated(const QImage& source, const QLine& diagonal);
    static RedactAnnotation* box(const QColor& colour, qreal ratio, const QLine& diagonal);

    QRect rect() const;

    void paint(QPainter* painter, const QRect& area = QRect()) const override;
    QRect reach() const override;
    bool isHit(const QPoint& point) const override;

    // Paints a redaction of `rect` (canvas pixels) as one annotation or as the one being
    // dragged open: pixelated from `source` when it is not null, else a box of `colour`.
    static void paintRedaction(QPainter* painter, const QRect& rect, const QImage& source,
                               const QColor& colour, qreal ratio);
    // The pixelated picture of the device rectangle `area` of `source`: its blocks split the
    // area evenly, none narrower or lower than MinimumBlock unless the area is, and each takes
    // the mean of at least MinimumBlock × MinimumBlock source pixels around it.
    static QImage pixelate(const QImage& source, const QRect& area);
    // The device pixels a canvas rectangle covers, partly covered ones included.
    static QRect deviceRect(const QRect& rect, qreal ratio);

    static constexpr int MinimumBlock = 12;

private:
    RedactAnnotation(Kind kind, const QColor& colour, const QImage& source, qreal ratio,
                     const QLine& diagonal);

    QImage m_source;
    qreal m_ratio;
    // The pixelated picture of the area where it was last painted.
    mutable QImage m_blocks;
    mutable QRect m_blocksArea;
};
