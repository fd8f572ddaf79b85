// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "penlayer.h"
#include "undoredo.h"

// Draws with the pen through simulated mouse events and checks the points kept for each stroke,
// the alpha it leaves at chosen places and the colours of the final picture. Each test builds its
// own CanvasFixture, so no strokes or history carry over from one test to the next. Undo and redo
// are judged by the pixels they leave as well as by the list of strokes.
class TestPenLayer : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test. Resources linked in from a static library have
    // to be registered this way before they can be used.
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void strokeIsOneStep();
    void shiftKeepsTheStrokeOnItsRow_data();
    void shiftKeepsTheStrokeOnItsRow();
    void onlyTheLeftButtonStartsAStroke();
    void clickDrawsADotOfThePensWidth();
    void undoAndRedoGiveThePictureAsDrawn();
    void longSegmentIsDrawnWhole();

private:
    // One polygon per pen stroke: the list's size counts strokes, a polygon's size counts the
    // points of one stroke.
    static QList<QPolygon> strokes(CanvasFixture& f) { return f.pointsOf(Annotation::Kind::Pen); }
};

void TestPenLayer::strokeIsOneStep()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Pen);
    // The press and the three listed points make four in all; ending the stroke adds no further
    // point.
    f.drag({100, 100}, {{120, 110}, {140, 120}, {160, 130}});
    QCOMPARE(strokes(f),
             QList<QPolygon>({QPolygon({{100, 100}, {120, 110}, {140, 120}, {160, 130}})}));
    QCOMPARE(f.alphaAt({140, 120}), 255);
    QVERIFY(CanvasFixture::isRed(f.result().pixelColor(140, 120)));

    f.canvas->undo();
    QVERIFY(strokes(f).isEmpty());
    QCOMPARE(f.alphaAt({140, 120}), 0);
    QCOMPARE(f.result().pixelColor(140, 120), QColor(Qt::white));

    f.canvas->redo();
    QCOMPARE(strokes(f).size(), 1);
    QCOMPARE(f.alphaAt({140, 120}), 255);
    // Still one: redo puts back the same step and does not record a new one.
    QCOMPARE(f.canvas->history()->undoCount(), 1);
}

void TestPenLayer::shiftKeepsTheStrokeOnItsRow_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("no modifier") << Qt::KeyboardModifiers() << false;
    QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    // Control held with Shift switches the row lock off, so the stroke follows the mouse as with
    // no modifier.
    QTest::newRow("shift and control")
        << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << false;
}

void TestPenLayer::shiftKeepsTheStrokeOnItsRow()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, horizontal);
    CanvasFixture f;
    // No tool is chosen first, as a new fixture already draws with the pen. With Shift alone both
    // moves are held on row 200, so the stroke ends at 200,200 instead of 200,320.
    f.drag({100, 200}, {{150, 260}, {200, 320}}, modifiers);
    QCOMPARE(f.alphaAt({200, 200}) == 255, horizontal);
    QCOMPARE(f.alphaAt({200, 320}) == 255, !horizontal);
    // The stroke's points are where it was drawn: on the band's row.
    QCOMPARE(strokes(f).first().last(), horizontal ? QPoint(200, 200) : QPoint(200, 320));
}

void TestPenLayer::onlyTheLeftButtonStartsAStroke()
{
    CanvasFixture f;
    LayerManager* canvas = f.canvas.get();
    CanvasFixture::press(canvas, {50, 50}, Qt::RightButton);
    CanvasFixture::move(canvas, {90, 90});
    CanvasFixture::release(canvas, {90, 90}, Qt::RightButton);
    QVERIFY(strokes(f).isEmpty());
    QCOMPARE(f.canvas->history()->undoCount(), 0);

    // Any button's release ends a stroke begun with the left one.
    CanvasFixture::press(canvas, {50, 50});
    CanvasFixture::move(canvas, {90, 90});
    CanvasFixture::release(canvas, {90, 90}, Qt::RightButton);
    CanvasFixture::move(canvas, {300, 300});
    // The two points are the press at 50,50 and the move to 90,90. A stroke still open would have
    // taken 300,300 as a third.
    QCOMPARE(strokes(f).first().size(), 2);
    QCOMPARE(f.canvas->history()->undoCount(), 1);
}

void TestPenLayer::clickDrawsADotOfThePensWidth()
{
    CanvasFixture f;
    CanvasFixture::press(f.canvas.get(), {300, 300});
    CanvasFixture::release(f.canvas.get(), {300, 300});
    // A click is kept as a stroke of a single point, and it counts as a step.
    QCOMPARE(strokes(f), QList<QPolygon>({QPolygon({{300, 300}})}));
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    // A round dot five pixels across.
    const QImage result = f.result();
    for (const QPoint& p : {QPoint(300, 300), QPoint(299, 300), QPoint(301, 300), QPoint(300, 301)})
        QVERIFY2(CanvasFixture::isRed(result.pixelColor(p)),
                 qPrintable(result.pixelColor(p).name()));
    // Each of these is at least four pixels from the centre, past the dot's radius of 2.5: 303,303
    // is about 4.2 away.
    for (const QPoint& p : {QPoint(304, 300), QPoint(300, 304), QPoint(303, 303)})
        QCOMPARE(result.pixelColor(p), QColor(Qt::white));

    // Drawn again after an undo and a redo, the dot is the same.
    const QImage picture = f.annotationsPicture();
    f.drag({100, 100}, {150, 100});
    f.canvas->undo();
    // The newer stroke has to go first, so it takes two undos to reach the dot. The one redo below
    // then brings back the dot alone.
    f.canvas->undo();
    QCOMPARE(f.alphaAt({300, 300}), 0);
    f.canvas->redo();
    QCOMPARE(f.annotationsPicture(), picture);
}

// Strokes across the whole canvas, over each other, some with Shift: each undo and redo draws
// again only where its stroke lay, from the strokes that reach there.
void TestPenLayer::undoAndRedoGiveThePictureAsDrawn()
{
    CanvasFixture f;
    const auto picture = [&f] { return f.annotationsPicture(); };
    // Indexed by the number of strokes in place: drawn[0] is the empty picture, drawn[30] the one
    // with all thirty.
    QList<QImage> drawn{picture()};
    constexpr int count = 30;
    for (int s = 0; s < count; ++s) {
        const Qt::KeyboardModifiers modifiers = s % 3 == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        CanvasFixture::press(f.canvas.get(), {5 + s, 20 + 9 * s}, Qt::LeftButton, modifiers);
        for (int i = 1; i <= 20; ++i)
            CanvasFixture::move(f.canvas.get(), {i * 39 + s, i % 2 ? 580 - s : 20 + s});
        CanvasFixture::release(f.canvas.get(), {780, 300});
        drawn << picture();
    }
    // Compares before it undoes, so drawn[s] is checked while s strokes are still there. The loop
    // ends before drawn[0], and the two checks after it cover the empty picture.
    for (int s = count; s > 0; --s) {
        QCOMPARE(picture(), drawn[s]);
        f.canvas->undo();
    }
    QVERIFY(strokes(f).isEmpty());
    QCOMPARE(f.alphaAt({400, 300}), 0);
    for (int s = 1; s <= count; ++s) {
        f.canvas->redo();
        QCOMPARE(picture(), drawn[s]);
    }
    // Undone again after the redo, straight from what the redo kept.
    f.canvas->undo();
    QCOMPARE(picture(), drawn[count - 1]);
}

void TestPenLayer::longSegmentIsDrawnWhole()
{
    CanvasFixture f;
    // A single move of 600 pixels. The place checked is 300 from either end, so painting only near
    // the mouse would leave it blank.
    f.drag({100, 400}, {700, 400});
    QCOMPARE(f.alphaAt({400, 400}), 255);
}

QTEST_MAIN(TestPenLayer)
#include "tst_penlayer.moc"
