// SPDX-License-Identifier: GPL-3.0-or-later
#include "redactannotation.h"

#include "shapelayer.h"

#include <QPainter>
#include <QtMath>

// Covers an area of the picture with averaged blocks or with one opaque colour. The two factories
// choose the kind, and deviceRect() widens the canvas rectangle to whole device pixels before
// either is drawn. pixelate() computes the blocks from the source image, and paint() keeps its
// result until the device rectangle changes. paintRedaction() draws the same result from plain
// values, without that cache.
RedactAnnotation::RedactAnnotation(Kind kind, const QColor& colour, const QImage& source,
                                   qreal ratio, const QLine& diagonal)
    : Annotation(kind, colour, 0, QPolygon({diagonal.p1(), diagonal.p2()}))
    , m_source(source)
    , m_ratio(ratio)
{}

RedactAnnotation* RedactAnnotation::pixelated(const QImage& source, const QLine& diagonal)
{
    return new RedactAnnotation(Kind::Pixelate, QColor(), source, source.devicePixelRatio(),
                                diagonal);
}

RedactAnnotation* RedactAnnotation::box(const QColor& colour, qreal ratio, const QLine& diagonal)
{
    QColor opaque = colour;
    // A translucent box would let the secret show through.
    opaque.setAlpha(255);
    // The null image matches the way paintRedaction() tells a box from a pixelated area.
    return new RedactAnnotation(Kind::Box, opaque, QImage(), ratio, diagonal);
}

QRect RedactAnnotation::rect() const
{
    const QPolygon diagonal = points();
    return ShapeLayer::shapeRect(QLine(diagonal.point(0), diagonal.point(1)));
}

QRect RedactAnnotation::deviceRect(const QRect& rect, qreal ratio)
{
    const int left = qFloor(rect.left() * ratio);
    const int top = qFloor(rect.top() * ratio);
    const int right = qCeil((rect.right() + 1) * ratio);
    const int bottom = qCeil((rect.bottom() + 1) * ratio);
    // QRect's corners are inclusive, hence the - 1. At a ratio of 1.5, canvas column 1 spans 1.5
    // to 3, which widens to device columns 1 and 2.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QImage RedactAnnotation::pixelate(const QImage& source, const QRect& area)
{
    const QRect bounds = source.rect();
    const QRect target = area.intersected(bounds);
    QImage result(target.size(), QImage::Format_RGB32);
    if (target.isEmpty()) {
        // An area wholly outside the source gives an empty image, and the block arithmetic below
        // is skipped.
        return result;
    }
    // The loops read scan lines as 32-bit QRgb values, so other formats are converted first.
    const QImage pixels = source.format() == QImage::Format_RGB32 ||
                                  source.format() == QImage::Format_ARGB32_Premultiplied
                              ? source
                              : source.convertToFormat(QImage::Format_RGB32);
    // Rounding down makes blocks larger, not smaller: 30 pixels give 2 blocks of 15, while 10
    // pixels give a single block of 10.
    const int across = std::max(1, target.width() / MinimumBlock);
    const int down = std::max(1, target.height() / MinimumBlock);
    // The edges of block `i` of `count` along an extent starting at `start`.
    const auto edge = [](int start, int extent, int count, int i) {
        // Each edge comes from the whole extent, so neighbours share an edge and the last block
        // ends exactly at the area's end. The product is 64-bit to keep it from overflowing.
        return start + int(qint64(extent) * i / count);
    };
    // Grows a block's span to at least MinimumBlock source pixels, inside the picture.
    const auto window = [](int from, int to, int lo, int hi) {
        // A span of 10 to 15 lacks 7 pixels and becomes 7 to 19. Near a border the window is
        // shifted instead of cut: 0 to 5 becomes -3 to 9, then 0 to 12.
        const int missing = MinimumBlock - (to - from);
        if (missing > 0) {
            from -= missing / 2;
            to += missing - missing / 2;
            if (from < lo) {
                to += lo - from;
                from = lo;
            }
            if (to > hi) {
                from -= to - hi;
                to = hi;
            }
        }
        // In a picture narrower than MinimumBlock the shift can overrun the other side, so the
        // window is cut to what exists.
        return std::pair(std::max(from, lo), std::min(to, hi));
    };
    for (int by = 0; by < down; ++by) {
        const int y0 = edge(target.top(), target.height(), down, by);
        const int y1 = edge(target.top(), target.height(), down, by + 1);
        const auto [sy0, sy1] = window(y0, y1, bounds.top(), bounds.bottom() + 1);
        for (int bx = 0; bx < across; ++bx) {
            const int x0 = edge(target.left(), target.width(), across, bx);
            const int x1 = edge(target.left(), target.width(), across, bx + 1);
            const auto [sx0, sx1] = window(x0, x1, bounds.left(), bounds.right() + 1);
            quint64 r = 0;
            quint64 g = 0;
            quint64 b = 0;
            for (int y = sy0; y < sy1; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
                for (int x = sx0; x < sx1; ++x) {
                    r += qRed(line[x]);
                    g += qGreen(line[x]);
                    b += qBlue(line[x]);
                }
            }
            // Never zero: the target is not empty, and there are no more blocks than pixels in
            // either direction.
            const quint64 n = quint64(sy1 - sy0) * quint64(sx1 - sx0);
            const QRgb mean = qRgb(int(r / n), int(g / n), int(b / n));
            for (int y = y0; y < y1; ++y) {
                // The result starts at the target's corner, so source coordinates are shifted by
                // it.
                QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y - target.top()));
                std::fill(line + (x0 - target.left()), line + (x1 - target.left()), mean);
            }
        }
    }
    return result;
}

void RedactAnnotation::paintRedaction(QPainter* painter, const QRect& rect, const QImage& source,
                                      const QColor& colour, qreal ratio)
{
    const QRect device = deviceRect(rect, ratio);
    // Back in canvas units, but with edges on device pixel boundaries, so the fill covers whole
    // device pixels.
    const QRectF target(device.x() / ratio, device.y() / ratio, device.width() / ratio,
                        device.height() / ratio);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setOpacity(1.0);
    if (source.isNull()) {
        painter->fillRect(target, colour);
    } else {
        // pixelate() clips to the source, so the drawing position must come from the clipped
        // rectangle too.
        const QRect shown = device.intersected(source.rect());
        QImage blocks = pixelate(source, shown);
        blocks.setDevicePixelRatio(ratio);
        painter->drawImage(QPointF(shown.x() / ratio, shown.y() / ratio), blocks);
    }
    painter->restore();
}

void RedactAnnotation::paint(QPainter* painter, const QRect&) const
{
    if (kind() == Kind::Box) {
        QColor opaque = colour();
        opaque.setAlpha(255);
        paintRedaction(painter, rect(), QImage(), opaque, m_ratio);
        return;
    }
    const QRect device = deviceRect(rect(), m_ratio);
    // The blocks depend only on the source and this rectangle, and the source is set once in the
    // constructor. Repaints without a move therefore reuse them.
    if (device != m_blocksArea) {
        m_blocks = pixelate(m_source, device);
        // With the ratio set, drawImage() maps one block pixel to one device pixel of the canvas.
        m_blocks.setDevicePixelRatio(m_ratio);
        m_blocksArea = device;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setOpacity(1.0);
    // If the area starts at device column -6, the blocks begin at column 0 and must be drawn
    // there, not at -6.
    const QRect shown = device.intersected(m_source.rect());
    painter->drawImage(QPointF(shown.x() / m_ratio, shown.y() / m_ratio), m_blocks);
    painter->restore();
}

QRect RedactAnnotation::reach() const
{
    // Widening to device pixels can spill into the neighbouring canvas pixel: at 1.5, column 1
    // starts at device column 1, which is canvas position 0.67.
    return rect().adjusted(-1, -1, 1, 1);
}

bool RedactAnnotation::isHit(const QPoint& point) const
{
    const int t = int(HitTolerance);
    const QRect r = rect();
    // An area small in either direction is grown by the tolerance on all sides, so that it can
    // still be picked; a larger one takes presses exactly within its rectangle.
    return (r.width() < 2 * t || r.height() < 2 * t ? r.adjusted(-t, -t, t, t) : r).contains(point);
}
