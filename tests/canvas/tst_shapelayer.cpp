// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "shapelayer.h"
#include "undoredo.h"

// Drags out rectangles with the shape tool and checks the line kept for each, the pixels drawn and
// the number of undo steps. A shape is kept as the line from press to release and turned into an
// upright rectangle for drawing, so the tests look at both forms. Each test starts from its own
// fixture with an empty history.
class TestShapeLayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void anyDragDirectionGivesTheSameRectangle_data();
    void anyDragDirectionGivesTheSameRectangle();
    void rectangleIsAnOutline();
    void straightDragDrawsAThickLine();
    void undoAndRedoTakeOnlyTheNewest();
    void clickDrawsNothing();

private:
    static QList<QLine> shapes(CanvasFixture& f) { return f.linesOf(Annotation::Kind::Rectangle); }
};

void TestShapeLayer::anyDragDirectionGivesTheSameRectangle_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // All four rows name opposite corners of one rectangle, each starting from a different corner.
    QTest::newRow("down right") << QPoint(100, 100) << QPoint(300, 200);
    QTest::newRow("up left") << QPoint(300, 200) << QPoint(100, 100);
    QTest::newRow("up right") << QPoint(100, 200) << QPoint(300, 100);
    QTest::newRow("down left") << QPoint(300, 100) << QPoint(100, 200);
}

void TestShapeLayer::anyDragDirectionGivesTheSameRectangle()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    // QRect includes both corner points, so the rectangle expected is 201 by 101.
    QCOMPARE(ShapeLayer::shapeRect(QLine(from, to)), QRect(QPoint(100, 100), QPoint(300, 200)));

    CanvasFixture reference;
    reference.canvas->setState(LayerManager::Shape);
    reference.drag({100, 100}, {300, 200});
    CanvasFixture f;
    f.canvas->setState(LayerManager::Shape);
    f.drag(from, to);
    // The kept line still runs the way the mouse went; only the picture is the same for all four
    // directions.
    QCOMPARE(shapes(f), QList<QLine>({QLine(from, to)}));
    QCOMPARE(f.result(), reference.result());
}

void TestShapeLayer::rectangleIsAnOutline()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Shape);
    // The drag passes through 200,150, where the unfinished rectangle had its corner. White there
    // at the end shows both that the inside is not filled and that the earlier outline left no
    // trace.
    f.drag({100, 100}, {{200, 150}, {300, 200}});
    const QImage result = f.result();
    for (const QPoint& edge :
         {QPoint(200, 100), QPoint(200, 200), QPoint(100, 150), QPoint(300, 150)}) {
        QVERIFY2(CanvasFixture::isRed(result.pixelColor(edge)),
                 qPrintable(QString::number(edge.x())));
    }
    QCOMPARE(result.pixelColor(200, 150), QColor(Qt::white));
}

void TestShapeLayer::straightDragDrawsAThickLine()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Shape);
    // Both ends are on row 300, so the rectangle has no height, yet it is drawn and counts as a
    // step.
    f.drag({100, 300}, {400, 300});
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    QVERIFY(CanvasFixture::isRed(f.result().pixelColor(250, 300)));
}

void TestShapeLayer::undoAndRedoTakeOnlyTheNewest()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Shape);
    f.drag({100, 100}, {200, 200});
    f.drag({400, 100}, {500, 200});
    f.canvas->undo();
    QCOMPARE(shapes(f), QList<QLine>({QLine(100, 100, 200, 200)}));
    // 100,150 lies on the left side of the first rectangle and 400,150 on that of the second, so
    // each point answers for one shape.
    QCOMPARE(f.alphaAt({100, 150}), 255);
    QCOMPARE(f.alphaAt({400, 150}), 0);
    f.canvas->redo();
    QCOMPARE(shapes(f).size(), 2);
    QCOMPARE(f.alphaAt({400, 150}), 255);
}

void TestShapeLayer::clickDrawsNothing()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Shape);
    CanvasFixture::press(f.canvas.get(), {300, 300});
    CanvasFixture::release(f.canvas.get(), {300, 300});
    QVERIFY(shapes(f).isEmpty());
    // Unlike a click with the pen, a click with this tool leaves neither an annotation nor a step.
    QCOMPARE(f.canvas->history()->undoCount(), 0);
}

QTEST_MAIN(TestShapeLayer)
#include "tst_shapelayer.moc"
