// SPDX-License-Identifier: GPL-3.0-or-later
#include "handles.h"

#include <QPainter>

namespace Handles {

void paint(QPainter* painter, const QPoint& point)
{
    const int half = Size / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setOpacity(1.0);
    painter->setPen(QPen(QColor(0x1a, 0x5f, 0xb4), 1));
    painter->setBrush(Qt::white);
    // The outline's pixels included, the handle is Size by Size.
    painter->drawRect(QRect(point - QPoint(half, half), QSize(Size - 1, Size - 1)));
    painter->restore();
}

} // namespace Handles
