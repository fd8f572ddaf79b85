// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "lineslayer.h"
#include "undoredo.h"

class TestLinesLayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void arrowHeadVertices_data();
    void arrowHeadVertices();
    void arrowIsOneStep();
    void dragShowsTheArrowBeforeItIsDrawn();
    void clickDrawsNothing();

private:
    static QList<QLine> lines(CanvasFixture& f) { return f.linesOf(Annotation::Kind::Arrow); }
};

// The head is listed tip first, then its two back corners.
void TestLinesLayer::arrowHeadVertices_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QPolygon>("head");
    // The tip lies 10 pixels beyond the end of the shaft. The corners sit 6 below and 7 above it
    // because coordinates are cut to whole pixels: an offset of 6.5 would give 106.5 and 93.5, so
    // 106 and 93.
    QTest::newRow("to the right") << QLine(100, 100, 200, 100)
                                  << QPolygon({{210, 100}, {186, 106}, {186, 93}});
    // On the diagonal, 10 pixels are about 7.07 along each axis; 100 - 7.07 is 92.93, cut to 92.
    QTest::newRow("up and left") << QLine(200, 200, 100, 100)
                                 << QPolygon({{92, 92}, {114, 105}, {105, 114}});
    // No direction at all reads as an angle of 0: the head points to the right.
    QTest::newRow("zero length") << QLine(50, 50, 50, 50)
                                 << QPolygon({{60, 50}, {36, 56}, {36, 43}});
}

void TestLinesLayer::arrowHeadVertices()
{
    QFETCH(QLine, line);
    QFETCH(QPolygon, head);
    QCOMPARE(LinesLayer::arrowHead(line), head);
}

void TestLinesLayer::arrowIsOneStep()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Line);
    f.drag({100, 100}, {{150, 130}, {200, 100}});
    QCOMPARE(lines(f), QList<QLine>({QLine(100, 100, 200, 100)}));
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    // Shaft and head, which reaches beyond the end of the shaft.
    QVERIFY(CanvasFixture::isRed(f.result().pixelColor(150, 100)));
    QVERIFY(CanvasFixture::isRed(f.result().pixelColor(206, 100)));
    // The drag passed through here on its way, and no trace of that earlier arrow may remain.
    QCOMPARE(f.alphaAt({150, 130}), 0);

    f.canvas->undo();
    QVERIFY(lines(f).isEmpty());
    QCOMPARE(f.result().pixelColor(150, 100), QColor(Qt::white));

    f.canvas->redo();
    QCOMPARE(lines(f), QList<QLine>({QLine(100, 100, 200, 100)}));
    QVERIFY(CanvasFixture::isRed(f.result().pixelColor(206, 100)));
}

void TestLinesLayer::dragShowsTheArrowBeforeItIsDrawn()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Line);
    LayerManager* canvas = f.canvas.get();
    CanvasFixture::press(canvas, {100, 300});
    CanvasFixture::move(canvas, {400, 300});
    QVERIFY(CanvasFixture::isRed(f.screen().pixelColor(250, 300)));
    // While the button is down the arrow is on the screen alone; the drawn content is still empty
    // there.
    QCOMPARE(f.alphaAt({250, 300}), 0);

    // The arrow follows the mouse: its old place is clear again.
    CanvasFixture::move(canvas, {400, 500});
    // At x = 350 the new shaft is near y = 467, so only the old one could colour this pixel.
    QCOMPARE(f.screen().pixelColor(350, 300), QColor(Qt::white));

    CanvasFixture::release(canvas, {400, 500});
    // The middle of the final arrow from (100, 300) to (400, 500).
    QCOMPARE(f.alphaAt({250, 400}), 255);
    QVERIFY(CanvasFixture::isRed(f.screen().pixelColor(250, 400)));
}

// A press and release at one point give an arrow of no length, which must leave neither an item
// nor a step.
void TestLinesLayer::clickDrawsNothing()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Line);
    CanvasFixture::press(f.canvas.get(), {300, 300});
    CanvasFixture::release(f.canvas.get(), {300, 300});
    QVERIFY(lines(f).isEmpty());
    QCOMPARE(f.canvas->history()->undoCount(), 0);
    // The corner is probed as well as the click, so an arrow drawn at the origin fails too.
    QCOMPARE(f.result().pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(f.result().pixelColor(300, 300), QColor(Qt::white));
}

QTEST_MAIN(TestLinesLayer)
#include "tst_lineslayer.moc"
