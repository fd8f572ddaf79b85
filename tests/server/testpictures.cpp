// SPDX-License-Identifier: GPL-3.0-or-later
#include "testpictures.h"

#include <QBuffer>
#include <QRandomGenerator>

namespace TestPictures {

// Fills an image with seeded random opaque pixels and encodes it as PNG in memory, so one size and
// seed give the same picture each time.
QImage noise(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = random.generate() | 0xFF000000u;
        }
    }
    return image;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray pngWithPlusAndSlash(int width, int height)
{
    // Seeds are tried from 1 upward, so a given size ends at the same picture on each run; the
    // loop has no other exit.
    for (quint32 seed = 1;; ++seed) {
        const QByteArray bytes = png(noise(width, height, seed));
        const QByteArray base64 = bytes.toBase64();
        if (base64.contains('+') && base64.contains('/')) {
            return bytes;
        }
    }
}

} // namespace TestPictures
