// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowpicture.h"

#include <QPainter>

namespace WindowPicture {

QImage withoutShadow(const QImage& picture)
{
    if (picture.isNull() || !picture.hasAlphaChannel())
        return picture;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // Inside-out bounds, so the first opaque pixel sets all four; right still -1 afterwards means
    // none was found.
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // A shadow's translucent pixels don't widen the bounds: in a row 100 wide with margins
            // of 10, left ends at 10 and right at 89, an 80-pixel window.
            if (qAlpha(line[x]) != 255)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // Nothing opaque at all: keep the whole picture, flattened.
    const QRect window = right < 0 ? argb.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
    QImage opaque(window.size(), QImage::Format_RGB32);
    // Same ratio as the source, so the painter copies pixel for pixel.
    opaque.setDevicePixelRatio(picture.devicePixelRatio());
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(QPoint(0, 0), argb, window);
    painter.end();
    return opaque;
}

} // namespace WindowPicture
