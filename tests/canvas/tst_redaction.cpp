// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "pngencoder.h"
#include "redactannotation.h"
#include "undoredo.h"

#include <QRandomGenerator>
#include <QSet>

namespace {

// Noise, so that a block's mean is never one of the pixels it was made from.
QImage noiseScreen(QSize size, qreal ratio)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(27);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

struct RedactCanvas : CanvasFixture
{
    explicit RedactCanvas(qreal ratio)
        : CanvasFixture(QImage(1, 1, QImage::Format_RGB32))
        , screen(noiseScreen(QSize(qRound(800 * ratio), qRound(600 * ratio)), ratio))
    {
        canvas->resetLayers(QPixmap::fromImage(screen));
        canvas->setCropRect(QRect());
    }
    // The picture as it is uploaded and saved: encoded as PNG and read back.
    QImage png()
    {
        const QByteArray bytes = PngEncoder::encode(result());
        QImage decoded;
        decoded.loadFromData(bytes, "PNG");
        return decoded.convertToFormat(QImage::Format_RGB32);
    }

    QImage screen;
};

} // namespace

// Redaction destroys what it covers: in the picture that leaves the editor no pixel of a
// pixelated or boxed area is one of the captured pixels there.
class TestRedaction : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void noOriginalPixelSurvives_data();
    void noOriginalPixelSurvives();
    void blocksAreAtLeastTwelveDevicePixels();
    void undoRedoAndSelection_data();
    void undoRedoAndSelection();
    void movedPixelationTakesTheColoursOfItsNewPlace();
};

void TestRedaction::noOriginalPixelSurvives_data()
{
    QTest::addColumn<LayerManager::State>("tool");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("area");
    const QRect large(100, 100, 200, 150);
    // Narrower than one block, and at a ratio that puts its edges inside device pixels.
    const QRect thin(400, 300, 3, 40);
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        const QByteArray r = QByteArray::number(ratio);
        QTest::newRow("pixelate " + r) << LayerManager::Pixelate << ratio << large;
        QTest::newRow("pixelate thin " + r) << LayerManager::Pixelate << ratio << thin;
        QTest::newRow("box " + r) << LayerManager::RedactBox << ratio << large;
        QTest::newRow("box thin " + r) << LayerManager::RedactBox << ratio << thin;
    }
}

void TestRedaction::noOriginalPixelSurvives()
{
    QFETCH(LayerManager::State, tool);
    QFETCH(qreal, ratio);
    QFETCH(QRect, area);
    RedactCanvas f(ratio);
    f.canvas->setState(tool);
    f.drag(area.topLeft(), {area.center(), area.bottomRight()});
    const QImage picture = f.png();
    QCOMPARE(picture.size(), f.screen.size());
    const QRect device = RedactAnnotation::deviceRect(area, ratio);
    int survivors = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (picture.pixel(x, y) == f.screen.pixel(x, y)) {
                ++survivors;
            }
        }
    }
    QCOMPARE(survivors, 0);
    // Beside the area the capture is untouched.
    const QPoint outside = device.topLeft() - QPoint(3, 3);
    QCOMPARE(picture.pixel(outside), f.screen.pixel(outside));
}

void TestRedaction::blocksAreAtLeastTwelveDevicePixels()
{
    for (qreal ratio : {1.0, 2.0}) {
        RedactCanvas f(ratio);
        f.canvas->setState(LayerManager::Pixelate);
        const QRect area(50, 60, 120, 96);
        f.drag(area.topLeft(), area.bottomRight());
        const QImage picture = f.png();
        const QRect device = RedactAnnotation::deviceRect(area, ratio);
        // Every run of one colour along a row or a column is at least a block long.
        for (int y = device.top(); y <= device.bottom(); y += 7) {
            int run = 1;
            for (int x = device.left() + 1; x <= device.right() + 1; ++x) {
                if (x <= device.right() && picture.pixel(x, y) == picture.pixel(x - 1, y)) {
                    ++run;
                } else {
                    QVERIFY2(run >= RedactAnnotation::MinimumBlock,
                             qPrintable(QString::number(run)));
                    run = 1;
                }
            }
        }
        QSet<QRgb> colours;
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                colours.insert(picture.pixel(x, y));
            }
        }
        const int blocks = (device.width() / RedactAnnotation::MinimumBlock) *
                           (device.height() / RedactAnnotation::MinimumBlock);
        QVERIFY(colours.size() <= blocks);
        QVERIFY(colours.size() > blocks / 2);
    }
}

void TestRedaction::undoRedoAndSelection_data()
{
    QTest::addColumn<LayerManager::State>("tool");
    QTest::addColumn<Annotation::Kind>("kind");
    QTest::newRow("pixelate") << LayerManager::Pixelate << Annotation::Kind::Pixelate;
    QTest::newRow("box") << LayerManager::RedactBox << Annotation::Kind::Box;
}

void TestRedaction::undoRedoAndSelection()
{
    QFETCH(LayerManager::State, tool);
    QFETCH(Annotation::Kind, kind);
    RedactCanvas f(1.0);
    f.canvas->setState(tool);
    f.drag({100, 100}, {300, 250});
    QCOMPARE(f.items(kind).size(), 1);
    const QPoint inside(200, 170);
    QVERIFY(f.result().pixel(inside) != f.screen.pixel(inside));
    f.canvas->undo();
    QVERIFY(f.items(kind).isEmpty());
    QCOMPARE(f.result().pixel(inside), f.screen.pixel(inside));
    f.canvas->redo();
    QCOMPARE(f.items(kind).size(), 1);
    QVERIFY(f.result().pixel(inside) != f.screen.pixel(inside));

    // A press anywhere on the area selects it; Delete takes it away as one step.
    f.canvas->setState(LayerManager::Select);
    CanvasFixture::press(f.canvas.get(), inside);
    CanvasFixture::release(f.canvas.get(), inside);
    QCOMPARE(f.canvas->selected(), f.items(kind).first());
    QVERIFY(f.canvas->removeSelected());
    QVERIFY(f.items(kind).isEmpty());
    f.canvas->undo();
    QCOMPARE(f.items(kind).size(), 1);
}

void TestRedaction::movedPixelationTakesTheColoursOfItsNewPlace()
{
    RedactCanvas f(1.0);
    f.canvas->setState(LayerManager::Pixelate);
    f.drag({100, 100}, {160, 160});
    f.canvas->setState(LayerManager::Select);
    f.drag({130, 130}, {330, 230});
    // Its new place is covered and its old one shows the capture again.
    const QImage picture = f.png();
    for (const QPoint& p : {QPoint(310, 210), QPoint(330, 230), QPoint(355, 255)}) {
        QVERIFY(picture.pixel(p) != f.screen.pixel(p));
    }
    QCOMPARE(picture.pixel(130, 130), f.screen.pixel(130, 130));
    f.canvas->undo();
    QCOMPARE(f.png().pixel(330, 230), f.screen.pixel(330, 230));
}

QTEST_MAIN(TestRedaction)
#include "tst_redaction.moc"
