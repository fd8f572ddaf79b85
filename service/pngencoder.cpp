// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngencoder.h"

#include <zlib.h>

#include <QtEndian>

#include <algorithm>
#include <thread>
#include <vector>

namespace {
// Below this many rows a strip costs more to set up than it saves.
constexpr int s_minRowsPerStrip = 64;
constexpr qsizetype s_maxChunk = 1 << 20;
constexpr char s_signature[] = "\x89PNG\r\n\x1a\n";

void appendBigEndian(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char type[4], const char* data, qsizetype size)
{
    appendBigEndian(out, quint32(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, size);
    const auto* crcData = reinterpret_cast<const Bytef*>(out.constData() + start);
    appendBigEndian(out, quint32(crc32_z(crc32_z(0, nullptr, 0), crcData, size_t(size + 4))));
}

bool opaque(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

struct Strip
{
    int firstRow = 0;
    int endRow = 0;
    QByteArray deflated;
    uLong adler = 0;
    qsizetype rawSize = 0;
    bool ok = false;
};

// Filter type "Up": each byte minus the byte above it, which turns the flat areas and
// repeated rows of a desktop into runs of zeros.
void filterRow(const QImage& image, int y, bool alpha, unsigned char* out, unsigned char* previous)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int channels = alpha ? 4 : 3;
    *out++ = 2;
    unsigned char* current = previous + image.width() * channels;
    unsigned char* c = current;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb p = pixels[x];
        *c++ = qRed(p);
        *c++ = qGreen(p);
        *c++ = qBlue(p);
        if (alpha)
            *c++ = qAlpha(p);
    }
    const int bytes = image.width() * channels;
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<unsigned char>(current[i] - previous[i]);
    std::copy(current, current + bytes, previous);
}

void deflateStrip(const QImage& image, bool alpha, bool last, Strip& strip)
{
    const int channels = alpha ? 4 : 3;
    const qsizetype rowBytes = 1 + qsizetype(image.width()) * channels;
    strip.rawSize = rowBytes * (strip.endRow - strip.firstRow);

    // Two rows of unfiltered bytes: the one above, then the current one.
    std::vector<unsigned char> rows(size_t(2 * (rowBytes - 1)), 0);
    if (strip.firstRow > 0) {
        std::vector<unsigned char> scratch(static_cast<size_t>(rowBytes));
        filterRow(image, strip.firstRow - 1, alpha, scratch.data(), rows.data());
    }
    QByteArray raw(strip.rawSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(raw.data());
    for (int y = strip.firstRow; y < strip.endRow; ++y, out += rowBytes)
        filterRow(image, y, alpha, out, rows.data());
    strip.adler = adler32_z(adler32_z(0, nullptr, 0),
                            reinterpret_cast<const Bytef*>(raw.constData()), size_t(raw.size()));

    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    strip.deflated.resize(qsizetype(deflateBound(&stream, uLong(raw.size()))) + 16);
    stream.next_in = reinterpret_cast<Bytef*>(raw.data());
    stream.avail_in = uInt(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(strip.deflated.data());
    stream.avail_out = uInt(strip.deflated.size());
    // A sync flush ends the strip on a byte boundary, so the next strip's deflate data can
    // follow it directly in the same stream.
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    strip.ok = last ? result == Z_STREAM_END : (result == Z_OK && stream.avail_in == 0);
    strip.deflated.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
}
} // namespace

QByteArray PngEncoder::encode(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // A picture in an alpha format that is opaque everywhere (a grab, a flattened canvas) is
    // written without the alpha channel: a quarter fewer bytes to compress and send.
    const bool alpha = picture.hasAlphaChannel() && !opaque(picture);
    // Straight (not premultiplied) 8-bit channels, as PNG stores them.
    const QImage image =
        picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);

    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int stripCount = std::clamp(image.height() / s_minRowsPerStrip, 1, cores);
    std::vector<Strip> strips(static_cast<size_t>(stripCount));
    for (int i = 0; i < stripCount; ++i) {
        strips[size_t(i)].firstRow = int(qint64(image.height()) * i / stripCount);
        strips[size_t(i)].endRow = int(qint64(image.height()) * (i + 1) / stripCount);
    }
    std::vector<std::thread> workers;
    for (int i = 1; i < stripCount; ++i)
        workers.emplace_back(deflateStrip, std::cref(image), alpha, i == stripCount - 1,
                             std::ref(strips[size_t(i)]));
    deflateStrip(image, alpha, stripCount == 1, strips[0]);
    for (std::thread& worker : workers)
        worker.join();

    // zlib stream: header (deflate, 32 KiB window, fastest level), the strips, and the
    // Adler-32 of all the filtered bytes.
    QByteArray zlib("\x78\x01", 2);
    qsizetype total = 2 + 4;
    for (const Strip& strip : strips)
        total += strip.deflated.size();
    zlib.reserve(total);
    uLong adler = adler32_z(0, nullptr, 0);
    for (const Strip& strip : strips) {
        if (!strip.ok)
            return {};
        zlib.append(strip.deflated);
        adler = adler32_combine(adler, strip.adler, z_off_t(strip.rawSize));
    }
    appendBigEndian(zlib, quint32(adler));

    QByteArray png;
    png.reserve(zlib.size() + zlib.size() / s_maxChunk * 12 + 64);
    png.append(s_signature, 8);
    QByteArray header;
    appendBigEndian(header, quint32(image.width()));
    appendBigEndian(header, quint32(image.height()));
    // Bit depth 8, colour type RGB (2) or RGBA (6), deflate, adaptive filtering, no interlace.
    header.append(char(8))
        .append(char(alpha ? 6 : 2))
        .append(char(0))
        .append(char(0))
        .append(char(0));
    appendChunk(png, "IHDR", header.constData(), header.size());
    for (qsizetype at = 0; at < zlib.size(); at += s_maxChunk)
        appendChunk(png, "IDAT", zlib.constData() + at, std::min(s_maxChunk, zlib.size() - at));
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}
