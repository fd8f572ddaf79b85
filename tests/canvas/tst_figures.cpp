// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "markerannotation.h"
#include "undoredo.h"

// The line, the ellipse, the filled rectangle and the numbered markers: each drawn through the
// canvas, undone and redone as one step, and selectable like every other annotation.
class TestFigures : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the first test, so the resources are registered before
    // any canvas is built.
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void figureIsDrawnUndoneAndSelected_data();
    void figureIsDrawnUndoneAndSelected();
    void shiftKeepsALineStraight_data();
    void shiftKeepsALineStraight();
    void shiftPenBandGoesEitherWay_data();
    void shiftPenBandGoesEitherWay();
    void markersCountOnAfterUndoAndDelete();
};

// Each row gives a drag and two pixels to probe. Equal from and to stand for a click, as in the
// marker row.
void TestFigures::figureIsDrawnUndoneAndSelected_data()
{
    QTest::addColumn<LayerManager::State>("tool");
    QTest::addColumn<Annotation::Kind>("kind");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // A pixel the figure covers, and one it leaves alone.
    QTest::addColumn<QPoint>("on");
    QTest::addColumn<QPoint>("off");
    // The shaft runs along y = 100, so the second pixel, 10 below it, fails if the stroke is drawn
    // far too thick.
    QTest::newRow("line") << LayerManager::StraightLine << Annotation::Kind::Line
                          << QPoint(100, 100) << QPoint(300, 100) << QPoint(200, 100)
                          << QPoint(200, 110);
    // The box spans (100, 100) to (300, 200). Its leftmost outline point is (100, 150), and the
    // centre (200, 150) must stay white because this ellipse is hollow.
    QTest::newRow("ellipse") << LayerManager::Ellipse << Annotation::Kind::Ellipse
                             << QPoint(100, 100) << QPoint(300, 200) << QPoint(100, 150)
                             << QPoint(200, 150);
    // Here the centre is the covered pixel, the opposite of the ellipse, and the white one lies 10
    // pixels beyond the right edge.
    QTest::newRow("filled rectangle")
        << LayerManager::FilledRectangle << Annotation::Kind::FilledRectangle << QPoint(100, 100)
        << QPoint(300, 200) << QPoint(200, 150) << QPoint(310, 150);
    // A click: the marker sits where it was, its number in white at its centre.
    QTest::newRow("marker") << LayerManager::Marker << Annotation::Kind::Marker << QPoint(200, 200)
                            << QPoint(200, 200) << QPoint(190, 200) << QPoint(240, 200);
}

// Takes one figure through drawing, undo, redo, selection and a move on the same canvas. Each
// stage starts from the state the one before left, so the order matters.
void TestFigures::figureIsDrawnUndoneAndSelected()
{
    QFETCH(LayerManager::State, tool);
    QFETCH(Annotation::Kind, kind);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, on);
    QFETCH(QPoint, off);
    CanvasFixture f;
    f.canvas->setState(tool);
    if (from == to) {
        CanvasFixture::press(f.canvas.get(), from);
        CanvasFixture::release(f.canvas.get(), from);
    } else {
        // The midpoint adds a move on the way: (100, 100) to (300, 200) passes through (200, 150).
        // All of it must still count as one step.
        f.drag(from, {(from + to) / 2, to});
    }
    QCOMPARE(f.items(kind).size(), 1);
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    // The result and the screen are checked separately, so a figure that reaches just one of them
    // fails.
    for (const QImage& image : {f.result(), f.screen()}) {
        QVERIFY2(CanvasFixture::isRed(image.pixelColor(on)),
                 qPrintable(image.pixelColor(on).name()));
        QCOMPARE(image.pixelColor(off), QColor(Qt::white));
    }
    f.canvas->undo();
    QVERIFY(f.items(kind).isEmpty());
    QCOMPARE(f.result().pixelColor(on), QColor(Qt::white));
    f.canvas->redo();
    QVERIFY(CanvasFixture::isRed(f.result().pixelColor(on)));

    // Selected with a click on it, moved by a drag, the move one step.
    f.canvas->setState(LayerManager::Select);
    // This pixel was just shown to be red, so the click lands on the figure itself, for the
    // ellipse on its outline.
    CanvasFixture::press(f.canvas.get(), on);
    CanvasFixture::release(f.canvas.get(), on);
    QCOMPARE(f.canvas->selected(), f.items(kind).first());
    // The figure goes down by 60 in two moves. That is far enough to clear the old pixel: the
    // filled rectangle's top goes from 100 to 160, below the probe at y = 150.
    f.drag(on, {on + QPoint(0, 30), on + QPoint(0, 60)});
    QVERIFY(CanvasFixture::isRed(f.result().pixelColor(on + QPoint(0, 60))));
    QCOMPARE(f.result().pixelColor(on), QColor(Qt::white));
    // A single undo has to take back both moves.
    f.canvas->undo();
    QVERIFY(CanvasFixture::isRed(f.result().pixelColor(on)));
}

void TestFigures::shiftKeepsALineStraight_data()
{
    QTest::addColumn<LayerManager::State>("tool");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("end");
    // Line is the tool that draws arrows; it must snap just as StraightLine does.
    for (LayerManager::State tool : {LayerManager::StraightLine, LayerManager::Line}) {
        const QByteArray name = tool == LayerManager::Line ? "arrow " : "line ";
        QTest::newRow(name + "0") << tool << QPoint(300, 120) << QPoint(300, 100);
        QTest::newRow(name + "90") << tool << QPoint(110, 300) << QPoint(100, 300);
        // The drag goes (200, 190) from its start at (100, 100). The nearest direction is the
        // diagonal, and the mean of the two distances, 195, gives the end (295, 295).
        QTest::newRow(name + "45") << tool << QPoint(300, 290) << QPoint(295, 295);
        // Up to the sign the same sum: the offset (-100, 90) has a mean length of 95, so the end
        // is (5, 195).
        QTest::newRow(name + "-45") << tool << QPoint(0, 190) << QPoint(5, 195);
    }
}

void TestFigures::shiftKeepsALineStraight()
{
    QFETCH(LayerManager::State, tool);
    QFETCH(QPoint, to);
    QFETCH(QPoint, end);
    CanvasFixture f;
    f.canvas->setState(tool);
    CanvasFixture::press(f.canvas.get(), {100, 100}, Qt::LeftButton, Qt::ShiftModifier);
    CanvasFixture::mouse(f.canvas.get(), QEvent::MouseMove, to, Qt::LeftButton, Qt::ShiftModifier);
    // The release comes at the raw mouse position, yet the figure must keep the snapped end.
    CanvasFixture::release(f.canvas.get(), to);
    const QList<Annotation*> drawn = f.canvas->annotations()->items();
    QCOMPARE(drawn.size(), 1);
    QCOMPARE(drawn.first()->points(), QPolygon({QPoint(100, 100), end}));
}

// The first move picks the axis. (150, 104) is 50 across and 4 down, so the band stays on the row
// y = 100, and the later (250, 140) ends at (250, 100).
void TestFigures::shiftPenBandGoesEitherWay_data()
{
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QPoint>("last");
    QTest::newRow("row") << QList<QPoint>{{150, 104}, {250, 140}} << QPoint(250, 100);
    QTest::newRow("column") << QList<QPoint>{{103, 150}, {160, 260}} << QPoint(100, 260);
}

void TestFigures::shiftPenBandGoesEitherWay()
{
    QFETCH(QList<QPoint>, moves);
    QFETCH(QPoint, last);
    CanvasFixture f;
    f.canvas->setState(LayerManager::Pen);
    // Shift is named at the press alone, before any move has shown a direction.
    CanvasFixture::press(f.canvas.get(), {100, 100}, Qt::LeftButton, Qt::ShiftModifier);
    for (const QPoint& p : moves)
        CanvasFixture::move(f.canvas.get(), p);
    CanvasFixture::release(f.canvas.get(), moves.last());
    const QPolygon path = f.items(Annotation::Kind::Pen).first()->points();
    QCOMPARE(path.last(), last);
    for (const QPoint& p : path)
        QVERIFY(p.x() == 100 || p.y() == 100);
}

void TestFigures::markersCountOnAfterUndoAndDelete()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Marker);
    const auto click = [&f](QPoint at) {
        CanvasFixture::press(f.canvas.get(), at);
        CanvasFixture::release(f.canvas.get(), at);
    };
    // Reads the numbers off the canvas in item order. The static_cast checks nothing at run time;
    // asking for markers alone is what makes it valid.
    const auto numbers = [&f] {
        QList<int> found;
        for (Annotation* a : f.items(Annotation::Kind::Marker))
            found.append(static_cast<MarkerAnnotation*>(a)->number());
        return found;
    };
    click({100, 100});
    click({200, 100});
    click({300, 100});
    QCOMPARE(numbers(), QList<int>({1, 2, 3}));
    f.canvas->undo();
    click({300, 200});
    // The undone number comes again.
    QCOMPARE(numbers(), QList<int>({1, 2, 3}));
    // A deleted marker in the middle leaves its number out; the count goes on from the highest.
    f.canvas->setState(LayerManager::Select);
    // In the Select state the same click selects instead of adding, here the marker with number 2.
    click({200, 100});
    QVERIFY(f.canvas->removeSelected());
    f.canvas->setState(LayerManager::Marker);
    click({400, 200});
    // Markers 1 and 3 are left, so the next is 4. Counting the markers would give 3 a second time.
    QCOMPARE(numbers(), QList<int>({1, 3, 4}));
    // A new picture counts from 1 again.
    f.canvas->resetLayers(f.picture);
    f.canvas->setState(LayerManager::Marker);
    click({100, 100});
    QCOMPARE(numbers(), QList<int>({1}));
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestFigures)
#include "tst_figures.moc"
