// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "kerbotextbox.h"
#include "textlayer.h"

#include <QtMath>

namespace {

// A screen of 2560 by 1440 device pixels no two neighbours of which agree, so that a picture
// that is scaled, shifted or resampled anywhere shows.
QImage patternScreen()
{
    QImage image(2560, 1440, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x % 251, y % 241, (x * 7 + y * 13) % 256);
    }
    return image;
}

// A canvas over that screen as the editor has it on a display scaled by `ratio`: the canvas in
// the toolkit's logical pixels, the grab in device pixels.
struct ScaledCanvas : CanvasFixture
{
    explicit ScaledCanvas(qreal ratio)
        : CanvasFixture(QImage(1, 1, QImage::Format_RGB32))
        , screen(patternScreen())
    {
        QPixmap grab = QPixmap::fromImage(screen);
        grab.setDevicePixelRatio(ratio);
        canvas->setFixedSize(qRound(2560 / ratio), qRound(1440 / ratio));
        canvas->resetLayers(grab);
        canvas->setCropRect(QRect());
    }

    QImage screen;
};

} // namespace

// The editor on a scaled display: the user sees and drags in logical pixels, the picture keeps
// every device pixel of the screen.
class TestScaledCanvas : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }

    void ratios_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }

    void resultIsTheScreenPixelForPixel_data() { ratios_data(); }
    void resultIsTheScreenPixelForPixel()
    {
        QFETCH(qreal, ratio);
        ScaledCanvas f(ratio);
        f.canvas->setState(LayerManager::Pen);
        QImage result = f.result().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(result.devicePixelRatio(), ratio);
        result.setDevicePixelRatio(1);
        QCOMPARE(result.size(), QSize(2560, 1440));
        QCOMPARE(result, f.screen);
    }

    void cropInLogicalPixelsCutsDevicePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<QRect>("kept");
        // A 200 by 100 crop keeps the 198 by 98 inside its border, in the screen's pixels.
        QTest::newRow("1") << 1.0 << QRect(100, 80, 200, 100) << QRect(101, 81, 198, 98);
        QTest::newRow("1.5") << 1.5 << QRect(100, 80, 200, 100) << QRect(152, 122, 297, 147);
        QTest::newRow("1.5, odd corner")
            << 1.5 << QRect(101, 81, 200, 100) << QRect(153, 123, 297, 147);
        QTest::newRow("2") << 2.0 << QRect(100, 80, 200, 100) << QRect(202, 162, 396, 196);
        QTest::newRow("2, off the right edge")
            << 2.0 << QRect(1180, 600, 200, 100) << QRect(2362, 1202, 198, 196);
    }

    void cropInLogicalPixelsCutsDevicePixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(QRect, crop);
        QFETCH(QRect, kept);
        ScaledCanvas f(ratio);
        f.canvas->setState(LayerManager::Crop);
        // The drag's end is the first pixel past the rectangle.
        f.drag(crop.topLeft(), crop.bottomRight() + QPoint(1, 1));
        QCOMPARE(f.canvas->cropOperation()->rect(), crop);
        f.canvas->setState(LayerManager::Pen);
        QImage result = f.result().convertToFormat(QImage::Format_RGB32);
        result.setDevicePixelRatio(1);
        QCOMPARE(result.size(), kept.size());
        QCOMPARE(result, f.screen.copy(kept));
    }

    // A stroke drawn at a logical place lands at the same place of the device picture, as wide
    // as the user saw it.
    void annotationsLandWhereTheUserDrewThem_data() { ratios_data(); }
    void annotationsLandWhereTheUserDrewThem()
    {
        QFETCH(qreal, ratio);
        ScaledCanvas f(ratio);
        f.canvas->setState(LayerManager::Pen);
        f.drag({200, 300}, {{400, 300}});
        const QImage result = f.result();
        const auto device = [ratio](int v) { return qRound(v * ratio); };
        QVERIFY(CanvasFixture::isRed(result.pixelColor(device(300), device(300))));
        // The pen is 5 logical pixels wide: a pixel beside the line is red, 4 beyond is not.
        QVERIFY(CanvasFixture::isRed(result.pixelColor(device(300), device(301))));
        QVERIFY(CanvasFixture::isRed(result.pixelColor(device(300), device(299))));
        QVERIFY(!CanvasFixture::isRed(result.pixelColor(device(300), device(304))));
        QVERIFY(!CanvasFixture::isRed(result.pixelColor(device(300), device(290))));
        QCOMPARE(result.pixel(device(300), device(320)), f.screen.pixel(device(300), device(320)));
    }

    // Undo puts back the picture's own pixels, every device pixel of them.
    void penUndoGivesThePictureBefore_data() { ratios_data(); }
    void penUndoGivesThePictureBefore()
    {
        QFETCH(qreal, ratio);
        ScaledCanvas f(ratio);
        f.canvas->setState(LayerManager::Pen);
        const auto pen = [&f] { return f.canvas->resultPixmap().toImage(); };
        f.drag({101, 100}, {{203, 151}, {305, 99}});
        const QImage first = pen();
        f.drag({150, 60}, {{151, 170}, {260, 171}});
        const QImage both = pen();
        QVERIFY(both != first);
        f.canvas->undo();
        QCOMPARE(pen(), first);
        f.canvas->redo();
        QCOMPARE(pen(), both);
    }

    void noteLandsWhereTheUserPutIt()
    {
        ScaledCanvas f(2.0);
        f.canvas->setState(LayerManager::Text);
        f.drag({300, 200}, {{500, 300}});
        auto* note = f.canvas->findChild<KerboTextBox*>();
        QVERIFY(note);
        QCOMPARE(note->geometry(), QRect(300, 200, 200, 100));
        const QImage result = f.result();
        // The note's yellow fills its logical rectangle in device pixels, no more.
        const QColor inside = result.pixelColor(2 * 400, 2 * 290);
        QVERIFY2(inside.red() > 200 && inside.green() > 200 && inside.blue() < 180,
                 qPrintable(inside.name()));
        QCOMPARE(result.pixel(2 * 300 - 2, 2 * 250), f.screen.pixel(2 * 300 - 2, 2 * 250));
        QCOMPARE(result.pixel(2 * 500 + 1, 2 * 250), f.screen.pixel(2 * 500 + 1, 2 * 250));
    }
};

QTEST_MAIN(TestScaledCanvas)
#include "tst_scaledcanvas.moc"
