// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QPixmap;

// The canvas works in logical pixels; its pictures hold the screen's device pixels, so many to
// each logical one as the picture's device pixel ratio says (2 on a display scaled by 2).
namespace PixelGrid {

// The canvas pixels a picture covers, a partly covered last column and row included.
QRect coveredRect(const QPixmap& picture);

// The device pixels of a canvas rectangle. Each edge goes to the device pixel nearest to it,
// so that a whole number of canvas pixels gives a whole number of device pixels wherever the
// rectangle lies, and at a ratio of 1 the rectangle is unchanged.
QRect devicePixels(const QRect& rect, qreal ratio);

} // namespace PixelGrid
