// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QPainter;

// The handles the canvas shows on a selected annotation and on the crop: one look for both.
namespace Handles {

constexpr int Size = 9;
// Paints one handle centred on `point`; `painter` works in canvas pixels.
void paint(QPainter* painter, const QPoint& point);

} // namespace Handles
