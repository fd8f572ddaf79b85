#include "pngencoder.h"

#include <QBuffer>

namespace {
// Qt's PNG writer maps quality to the zlib level. Screenshots are mostly flat areas and text,
// which compress well already at a fast level; the default level costs several times the
// time for a few percent fewer bytes.
constexpr int s_quality = 80;
} // namespace

QByteArray PngEncoder::encode(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG", s_quality);
    return png;
}
