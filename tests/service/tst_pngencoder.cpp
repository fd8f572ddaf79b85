// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngencoder.h"

#include <QPainter>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

// The upload's PNG is written by our own strip-parallel encoder: it must decode to exactly
// the picture, whatever its size or format, and be a well-formed file.
class TestPngEncoder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with roundTrip() by the "_data" suffix, so roundTrip() runs once for
    // each row added here.
    void roundTrip_data();
    void roundTrip();
    void chunksAreWellFormed();
    void nullPicture();

private:
    static QImage pattern(QSize size, QImage::Format format);
};

// The picture is drawn in ARGB32 and only then converted, so what a narrower format cannot hold is
// already lost before encoding. The caller can therefore compare the decoded picture exactly, even
// for RGB16 or Grayscale8.
QImage TestPngEncoder::pattern(QSize size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Flat bands, edges and noise: every filter and strip boundary gets work.
            const quint32 noise = (quint32(x) * 2654435761u) ^ (quint32(y) * 40503u);
            // Rows 0 to 6 are a smooth opaque gradient, rows 7 to 20 noise, rows 21 to 27 gradient
            // again. In the noise rows each fifth column has alpha 128, so a picture needs at
            // least eight rows to contain a translucent pixel.
            line[x] = (y / 7) % 3 == 0 ? qRgba(x & 0xff, y & 0xff, (x + y) & 0xff, 255)
                                       : qRgba(noise & 0xff, (noise >> 8) & 0xff,
                                               (noise >> 16) & 0xff, (x % 5 == 0) ? 128 : 255);
        }
    }
    return image.convertToFormat(format);
}

void TestPngEncoder::roundTrip_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");

    QTest::newRow("1x1") << QSize(1, 1) << QImage::Format_RGB32;
    QTest::newRow("one column") << QSize(1, 700) << QImage::Format_RGB32;
    QTest::newRow("one row") << QSize(3001, 1) << QImage::Format_RGB32;
    QTest::newRow("odd size, many strips") << QSize(333, 1217) << QImage::Format_RGB32;
    QTest::newRow("rows not a multiple of the strips")
        << QSize(640, 64 * 3 + 5) << QImage::Format_RGB32;
    QTest::newRow("full HD") << QSize(1920, 1080) << QImage::Format_RGB32;
    QTest::newRow("alpha") << QSize(200, 300) << QImage::Format_ARGB32;
    QTest::newRow("premultiplied alpha") << QSize(200, 300) << QImage::Format_ARGB32_Premultiplied;
    // roundTrip() recognises this row by the start of its name, so renaming it changes what is
    // tested.
    QTest::newRow("opaque in an alpha format")
        << QSize(200, 300) << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("16-bit colour") << QSize(120, 90) << QImage::Format_RGB16;
    QTest::newRow("grayscale") << QSize(120, 90) << QImage::Format_Grayscale8;
}

void TestPngEncoder::roundTrip()
{
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    // The opaque row draws the pattern without its translucent pixels.
    const bool opaque = QByteArray(QTest::currentDataTag()).startsWith("opaque");
    // Going through RGB32 sets every alpha to 255, while the final format still has an alpha
    // channel.
    const QImage picture = opaque ? pattern(size, QImage::Format_RGB32).convertToFormat(format)
                                  : pattern(size, format);

    const QByteArray png = PngEncoder::encode(picture);

    QImage decoded;
    QVERIFY(decoded.loadFromData(png, "PNG"));
    QCOMPARE(decoded.size(), size);
    // hasAlphaChannel() tells about the format, not the pixels. An opaque picture in an alpha
    // format must therefore come back without an alpha channel.
    QCOMPARE(decoded.hasAlphaChannel(), picture.hasAlphaChannel() && !opaque);
    // Both sides are brought to one format before comparing, since images of different formats do
    // not compare equal.
    const QImage::Format compared =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QCOMPARE(decoded.convertToFormat(compared), picture.convertToFormat(compared));
}

void TestPngEncoder::chunksAreWellFormed()
{
    // Large enough to need several IDAT chunks.
    const QByteArray png = PngEncoder::encode(pattern(QSize(1500, 1500), QImage::Format_RGB32));
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));

    QStringList types;
    QByteArray zlibStream;
    // Starts behind the 8-byte signature and steps from chunk to chunk.
    for (qsizetype at = 8; at < png.size();) {
        // A chunk is at least 12 bytes: length, type and CRC of 4 bytes each. This check and the
        // one on the length come before the reads they protect.
        QVERIFY(at + 12 <= png.size());
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        QVERIFY(at + 12 + qsizetype(length) <= png.size());
        // The CRC covers type and data but not the length. For an IHDR of 13 data bytes at offset
        // 8, the CRC is at 29 and the next chunk at 33.
        const QByteArray typeAndData = png.mid(at + 4, 4 + length);
        const quint32 crc = qFromBigEndian<quint32>(png.constData() + at + 8 + length);
        QCOMPARE(quint32(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()),
                               uInt(typeAndData.size()))),
                 crc);
        types.append(QString::fromLatin1(typeAndData.left(4)));
        if (typeAndData.startsWith("IDAT"))
            zlibStream += typeAndData.mid(4);
        at += 12 + length;
    }
    QCOMPARE(types.first(), QStringLiteral("IHDR"));
    QCOMPARE(types.last(), QStringLiteral("IEND"));
    QVERIFY(types.count("IDAT") > 1);

    // One complete zlib stream whose Adler-32 zlib itself checks.
    QByteArray raw(1500 * (1 + 1500 * 3), Qt::Uninitialized);
    // Holds the buffer's capacity going in and the unpacked size coming out. The buffer is 1500
    // rows of one filter byte and 4500 colour bytes, 6751500 in all.
    uLongf rawSize = uLongf(raw.size());
    QCOMPARE(uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize,
                        reinterpret_cast<const Bytef*>(zlibStream.constData()),
                        uLong(zlibStream.size())),
             Z_OK);
    // A stream that unpacks to fewer bytes still gives Z_OK, so the size is checked separately.
    QCOMPARE(qsizetype(rawSize), raw.size());
}

void TestPngEncoder::nullPicture()
{
    QCOMPARE(PngEncoder::encode(QImage()), QByteArray());
}

QTEST_GUILESS_MAIN(TestPngEncoder)
#include "tst_pngencoder.moc"
