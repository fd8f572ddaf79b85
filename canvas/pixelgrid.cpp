// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixelgrid.h"

#include <QPixmap>
#include <QtMath>

namespace PixelGrid {

// Converts between a picture's device pixels and the logical pixels of the canvas.
QRect coveredRect(const QPixmap& picture)
{
    const QSizeF size = picture.deviceIndependentSize();
    return QRect(0, 0, qCeil(size.width()), qCeil(size.height()));
}

QRect devicePixels(const QRect& rect, qreal ratio)
{
    const QPoint topLeft(qRound(rect.left() * ratio), qRound(rect.top() * ratio));
    // The exclusive edge is rounded, not the size: at 1.5, columns 1 to 2 become 2 to 4.
    const QPoint end(qRound((rect.right() + 1) * ratio), qRound((rect.bottom() + 1) * ratio));
    return QRect(topLeft, end - QPoint(1, 1));
}

} // namespace PixelGrid
