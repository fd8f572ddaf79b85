#include "canvasfixture.h"

#include "penlayer.h"
#include "undoredo.h"

class TestPenLayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void strokeIsOneStep();
    void shiftKeepsTheStrokeOnItsRow_data();
    void shiftKeepsTheStrokeOnItsRow();
    void onlyTheLeftButtonStartsAStroke();
    void clickRecordsAPointThatDrawsNothing();
    void undoAndRedoGiveThePictureAsDrawn();
    void longSegmentIsDrawnWhole();

private:
    static PenLayer* pen(CanvasFixture& f) { return static_cast<PenLayer*>(f.canvas->layers()[1]); }
};

void TestPenLayer::strokeIsOneStep()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Pen);
    f.drag({100, 100}, {{120, 110}, {140, 120}, {160, 130}});
    PenLayer* layer = pen(f);
    QCOMPARE(layer->segments()->size(), 1);
    QCOMPARE(layer->segments()->first(),
             QList<QPoint>({{100, 100}, {120, 110}, {140, 120}, {160, 130}}));
    QCOMPARE(alphaAt(layer, {140, 120}), 255);
    QVERIFY(CanvasFixture::isRed(f.result().pixelColor(140, 120)));

    f.canvas->undo();
    QVERIFY(layer->segments()->isEmpty());
    QCOMPARE(alphaAt(layer, {140, 120}), 0);
    QCOMPARE(f.result().pixelColor(140, 120), QColor(Qt::white));

    f.canvas->redo();
    QCOMPARE(layer->segments()->size(), 1);
    QCOMPARE(alphaAt(layer, {140, 120}), 255);
    QCOMPARE(f.canvas->history()->undoCount(), 1);
}

void TestPenLayer::shiftKeepsTheStrokeOnItsRow_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("no modifier") << Qt::KeyboardModifiers() << false;
    QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("shift and control")
        << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << false;
}

void TestPenLayer::shiftKeepsTheStrokeOnItsRow()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, horizontal);
    CanvasFixture f;
    f.drag({100, 200}, {{150, 260}, {200, 320}}, modifiers);
    PenLayer* layer = pen(f);
    QCOMPARE(alphaAt(layer, {200, 200}) == 255, horizontal);
    QCOMPARE(alphaAt(layer, {200, 320}) == 255, !horizontal);
    // The recorded points are where the mouse went, whatever the band.
    QCOMPARE(layer->segments()->first().last(), QPoint(200, 320));
}

void TestPenLayer::onlyTheLeftButtonStartsAStroke()
{
    CanvasFixture f;
    LayerManager* canvas = f.canvas.get();
    CanvasFixture::press(canvas, {50, 50}, Qt::RightButton);
    CanvasFixture::move(canvas, {90, 90});
    CanvasFixture::release(canvas, {90, 90}, Qt::RightButton);
    QVERIFY(pen(f)->segments()->isEmpty());
    QCOMPARE(f.canvas->history()->undoCount(), 0);

    // Any button's release ends a stroke begun with the left one.
    CanvasFixture::press(canvas, {50, 50});
    CanvasFixture::move(canvas, {90, 90});
    CanvasFixture::release(canvas, {90, 90}, Qt::RightButton);
    CanvasFixture::move(canvas, {300, 300});
    QCOMPARE(pen(f)->segments()->first().size(), 2);
    QCOMPARE(f.canvas->history()->undoCount(), 1);
}

void TestPenLayer::clickRecordsAPointThatDrawsNothing()
{
    CanvasFixture f;
    CanvasFixture::press(f.canvas.get(), {300, 300});
    CanvasFixture::release(f.canvas.get(), {300, 300});
    QCOMPARE(pen(f)->segments()->first(), QList<QPoint>({{300, 300}}));
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    QCOMPARE(alphaAt(pen(f), {300, 300}), 0);

    // Drawn again, the click still draws nothing, as it did.
    f.drag({100, 100}, {150, 100});
    f.canvas->undo();
    f.canvas->redo();
    f.canvas->undo();
    QCOMPARE(alphaAt(pen(f), {300, 300}), 0);
    f.canvas->undo();
    QVERIFY(pen(f)->segments()->isEmpty());
}

// Strokes across the whole canvas, over each other, some with Shift: more than the layer
// keeps for undo, so that the older ones are undone by drawing the rest again.
void TestPenLayer::undoAndRedoGiveThePictureAsDrawn()
{
    PenLayer::setUndoMemory(16 << 20);
    const auto restore = qScopeGuard([] { PenLayer::setUndoMemory(PenLayer::DefaultUndoMemory); });
    CanvasFixture f;
    const auto picture = [&f] {
        const QPixmap pixmap = pen(f)->pixmap();
        return pixmap.isNull() ? QImage() : pixmap.toImage();
    };
    QList<QImage> drawn{picture()};
    constexpr int strokes = 30;
    for (int s = 0; s < strokes; ++s) {
        const Qt::KeyboardModifiers modifiers = s % 3 == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        CanvasFixture::press(f.canvas.get(), {5 + s, 20 + 9 * s}, Qt::LeftButton, modifiers);
        for (int i = 1; i <= 20; ++i)
            CanvasFixture::move(f.canvas.get(), {i * 39 + s, i % 2 ? 580 - s : 20 + s});
        CanvasFixture::release(f.canvas.get(), {780, 300});
        drawn << picture();
    }
    for (int s = strokes; s > 0; --s) {
        QCOMPARE(picture(), drawn[s]);
        f.canvas->undo();
    }
    QVERIFY(pen(f)->segments()->isEmpty());
    QCOMPARE(alphaAt(pen(f), {400, 300}), 0);
    for (int s = 1; s <= strokes; ++s) {
        f.canvas->redo();
        QCOMPARE(picture(), drawn[s]);
    }
    // Undone again after the redo, straight from what the redo kept.
    f.canvas->undo();
    QCOMPARE(picture(), drawn[strokes - 1]);
}

void TestPenLayer::longSegmentIsDrawnWhole()
{
    CanvasFixture f;
    f.drag({100, 400}, {700, 400});
    QCOMPARE(alphaAt(pen(f), {400, 400}), 255);
}

QTEST_MAIN(TestPenLayer)
#include "tst_penlayer.moc"
