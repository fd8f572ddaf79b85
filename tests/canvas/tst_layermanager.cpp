// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "lineslayer.h"
#include "penlayer.h"
#include "shapelayer.h"
#include "undoredo.h"

#include <QPaintEvent>

namespace {
// Collects the rectangles the canvas paints.
class PaintLog : public QObject
{
public:
    // Qt drops an event filter when the filter object is destroyed, so a log can live for just one
    // mouse move.
    explicit PaintLog(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // rect() is the bounding rectangle of the area to repaint, so separate small areas in
            // one event are logged as one large rectangle.
            rects.append(static_cast<QPaintEvent*>(event)->rect());
        }
        // False passes the event on, so the canvas still paints while it is being watched.
        return false;
    }
    QList<QRect> rects;
};
} // namespace

// Each test builds its own CanvasFixture, so no step, crop or tool carries over from one test to
// the next.
class TestLayerManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void resultIsTheGrabbedScreen();
    void stackIsBuiltInPaintOrder();
    void stateSetsTheCursor_data();
    void stateSetsTheCursor();
    void undoneStepIsGoneForGood_data();
    void undoneStepIsGoneForGood();
    void movesRepaintOnlyAroundTheMouse_data();
    void movesRepaintOnlyAroundTheMouse();
    void keysChangeNothing();
    void resetStartsAFreshPicture();
    void stepDuringADragEndsTheDragFirst();
    void toolChangeDuringADragFinishesTheFigure();
    void resultLeavesTheEditorAsItWas();
    void releasedCanvasHoldsNothingUntilTheNextPicture();
};

void TestLayerManager::resultIsTheGrabbedScreen()
{
    QImage screen(CanvasFixture::Size, QImage::Format_RGB32);
    screen.fill(QColor(10, 200, 30));
    // One odd pixel near the corner shows up a picture that is shifted or scaled, which a plain
    // fill would hide.
    screen.setPixelColor(5, 7, Qt::blue);
    CanvasFixture f(screen);
    f.canvas->setState(LayerManager::Pen);
    const QImage result = f.result();
    QCOMPARE(result.size(), CanvasFixture::Size);
    QCOMPARE(result.pixelColor(5, 7), QColor(Qt::blue));
    QCOMPARE(result.pixelColor(400, 300), QColor(10, 200, 30));
    QCOMPARE(f.screen().pixelColor(5, 7), QColor(Qt::blue));
}

// The order of layers() is the paint order, and other tests here address layers by their index in
// it, so a layer inserted in the middle shifts those numbers too.
void TestLayerManager::stackIsBuiltInPaintOrder()
{
    CanvasFixture f;
    const QList<Layer*>& layers = f.canvas->layers();
    QStringList names;
    for (Layer* layer : layers) {
        names.append(layer->layerName());
        // Pointers are compared: every layer must hold the canvas's own crop operation and nothing
        // else.
        QCOMPARE(*layer->operations(), QList<Operation*>({f.canvas->cropOperation()}));
    }
    QCOMPARE(names,
             QStringList({"BackgroudLayer", "PenLayer", "LinesLayer", "ShapeLayer", "TextLayer",
                          "SelectTool", "PixelateLayer", "RedactBoxLayer", "LineLayer",
                          "EllipseLayer", "FilledRectangleLayer", "MarkerLayer"}));
    // A canvas fresh from the fixture has the pen layer, index 1, as its current one, and its crop
    // is neither enabled nor active.
    QCOMPARE(f.canvas->currentLayer(), layers[1]);
    QVERIFY(!f.canvas->cropOperation()->isEnabled());
    QVERIFY(!f.canvas->cropOperation()->isActive());
}

// The last column is an index into layers(). The test starts every row from Shape, index 3, so the
// crop rows expect 3 because the layer must not change.
void TestLayerManager::stateSetsTheCursor_data()
{
    QTest::addColumn<LayerManager::State>("state");
    QTest::addColumn<Qt::CursorShape>("cursor");
    QTest::addColumn<int>("layer");
    // A cross to draw, an I-beam for notes, the move arrows to select; the crop keeps its own.
    QTest::newRow("pen") << LayerManager::Pen << Qt::CrossCursor << 1;
    QTest::newRow("text") << LayerManager::Text << Qt::IBeamCursor << 4;
    QTest::newRow("crop keeps the layer") << LayerManager::Crop << Qt::CrossCursor << 3;
    QTest::newRow("crop cancel") << LayerManager::CropCancel << Qt::CrossCursor << 3;
    QTest::newRow("line") << LayerManager::Line << Qt::CrossCursor << 2;
    QTest::newRow("shape") << LayerManager::Shape << Qt::CrossCursor << 3;
    QTest::newRow("select") << LayerManager::Select << Qt::SizeAllCursor << 5;
}

void TestLayerManager::stateSetsTheCursor()
{
    QFETCH(LayerManager::State, state);
    QFETCH(Qt::CursorShape, cursor);
    QFETCH(int, layer);
    CanvasFixture f;
    f.canvas->setState(LayerManager::Shape);
    // Sets a known cursor before the change under test. The crop rows expect to find it untouched,
    // while text and select must replace it.
    f.canvas->setCursor(Qt::CrossCursor);
    f.canvas->setState(state);
    QCOMPARE(f.canvas->state(), state);
    QCOMPARE(f.canvas->cursor().shape(), cursor);
    QCOMPARE(f.canvas->currentLayer(), f.canvas->layers()[layer]);
    // The operation is active in the Crop state alone; CropCancel must leave it inactive.
    QCOMPARE(f.canvas->cropOperation()->isActive(), state == LayerManager::Crop);
}

void TestLayerManager::undoneStepIsGoneForGood_data()
{
    QTest::addColumn<LayerManager::State>("tool");
    QTest::newRow("pen") << LayerManager::Pen;
    QTest::newRow("arrow") << LayerManager::Line;
    QTest::newRow("rectangle") << LayerManager::Shape;
}

// Draws A and B, undoes B and draws C. From then on B must not come back by redo or by undo, and
// two undos must lead back to the empty picture.
void TestLayerManager::undoneStepIsGoneForGood()
{
    QFETCH(LayerManager::State, tool);
    CanvasFixture f;
    f.canvas->setState(tool);
    // The drag goes through (200, y + 20) to (300, y + 40). The probe looks at its start (100, y),
    // which the stroke, the shaft and the rectangle's corner all cover.
    const auto drawAt = [&f](int y) { f.drag({100, y}, {{200, y + 20}, {300, y + 40}}); };
    const auto drawnAt = [&f](int y) {
        return CanvasFixture::isRed(f.result().pixelColor(100, y));
    };
    drawAt(100); // A
    drawAt(250); // B
    f.canvas->undo();
    drawAt(400); // C
    QVERIFY(drawnAt(100) && !drawnAt(250) && drawnAt(400));

    // Drawing C left nothing to redo, so this must change nothing.
    f.canvas->redo();
    QVERIFY(!drawnAt(250));
    // The last step is now C, so C goes and A stays.
    f.canvas->undo();
    QVERIFY(drawnAt(100) && !drawnAt(400));
    f.canvas->undo();
    QVERIFY(!drawnAt(100));
    // QImage equality also compares the format, so the white picture is converted first; otherwise
    // equal pixels could still count as different.
    QCOMPARE(f.result(), CanvasFixture::whiteScreen().convertToFormat(f.result().format()));
}

// The margin is the number of pixels repainted around the mouse for the pen, and around the figure
// for the other tools. The crop rows use the same margins, as a crop must not widen the area.
void TestLayerManager::movesRepaintOnlyAroundTheMouse_data()
{
    QTest::addColumn<LayerManager::State>("tool");
    QTest::addColumn<bool>("cropped");
    QTest::addColumn<int>("margin");
    QTest::newRow("pen") << LayerManager::Pen << false << 100;
    QTest::newRow("pen over a crop") << LayerManager::Pen << true << 100;
    QTest::newRow("arrow") << LayerManager::Line << false << 30;
    QTest::newRow("rectangle") << LayerManager::Shape << false << 10;
    QTest::newRow("rectangle over a crop") << LayerManager::Shape << true << 10;
}

void TestLayerManager::movesRepaintOnlyAroundTheMouse()
{
    QFETCH(LayerManager::State, tool);
    QFETCH(bool, cropped);
    QFETCH(int, margin);
    CanvasFixture f;
    // The crop is set up before the tool is chosen, so the drawing itself happens in the tool's
    // state with the crop in place.
    if (cropped) {
        f.canvas->setCropRect(QRect(200, 200, 300, 200));
        f.canvas->setState(LayerManager::Crop);
    }
    f.canvas->setState(tool);
    // What the tool change asked to repaint is painted before the user moves the mouse.
    QCoreApplication::processEvents();
    LayerManager* canvas = f.canvas.get();
    const QPoint start(300, 300);
    CanvasFixture::press(canvas, start);
    QPoint last = start;
    for (const QPoint& p : {QPoint(310, 305), QPoint(330, 320), QPoint(360, 300)}) {
        // A new log for each move, so exactly one paint event has to belong to each.
        PaintLog log(canvas);
        CanvasFixture::move(canvas, p);
        QCOMPARE(log.rects.size(), 1);
        const QRect painted = log.rects.first();
        // The pen needs only the surroundings of the mouse: (310, 305) gives (210, 205) to (410,
        // 405). The other tools redraw the whole figure, so the area must join its old and new
        // boxes, or parts of the old one would stay on screen. For the arrow's last move, (300,
        // 300)-(330, 320) and (300, 300)-(360, 300) join to (300, 300)-(360, 320), and the margin
        // of 30 makes it (270, 270)-(390, 350).
        QRect expected = tool == LayerManager::Pen
                             ? QRect(p - QPoint(margin, margin), p + QPoint(margin, margin))
                             : QRect(start, p)
                                   .normalized()
                                   .united(QRect(start, last).normalized())
                                   .adjusted(-margin, -margin, margin, margin);
        QCOMPARE(painted, expected);
        last = p;
    }
    CanvasFixture::release(canvas, last);
}

// A stroke is drawn first, so that an undo, a deletion or typed text set off by a key would show
// in the picture or in the step count.
void TestLayerManager::keysChangeNothing()
{
    CanvasFixture f;
    f.drag({100, 100}, {200, 200});
    const QImage before = f.result();
    // Gives the canvas the focus, as a user typing into it would have.
    f.canvas->setFocus();
    QTest::keyClick(f.canvas.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(f.canvas.get(), Qt::Key_Delete);
    QTest::keyClicks(f.canvas.get(), "abc");
    QTest::keyClick(f.canvas.get(), Qt::Key_Escape);
    QCOMPARE(f.result(), before);
    QCOMPARE(f.canvas->history()->undoCount(), 1);
}

void TestLayerManager::resetStartsAFreshPicture()
{
    const auto filled = [](Qt::GlobalColor colour) {
        QPixmap picture(CanvasFixture::Size);
        picture.fill(colour);
        return picture;
    };
    CanvasFixture f;
    f.canvas->resetLayers(filled(Qt::green));
    f.drag({100, 100}, {200, 200});
    f.drag({300, 100}, {400, 200});
    // Leaves one step to undo and one to redo, so the reset has both sides of the history to
    // clear.
    f.canvas->undo();
    f.canvas->setState(LayerManager::Crop);
    f.drag({50, 50}, {500, 500});

    // Another colour than before, so anything left of the old picture stands out.
    f.canvas->resetLayers(filled(Qt::blue));
    f.canvas->setState(LayerManager::Pen);
    QCOMPARE(f.canvas->history()->undoCount(), 0);
    QCOMPARE(f.canvas->history()->redoCount(), 0);
    QVERIFY(!f.canvas->cropOperation()->isEnabled());
    const QImage result = f.result();
    // The full size shows that the crop is gone. The pixel (150, 150) lay on the first stroke, so
    // blue there shows that the stroke is gone too.
    QCOMPARE(result.size(), CanvasFixture::Size);
    QCOMPARE(result.pixelColor(150, 150), QColor(Qt::blue));
}

void TestLayerManager::stepDuringADragEndsTheDragFirst()
{
    CanvasFixture f;
    LayerManager* canvas = f.canvas.get();
    f.canvas->setState(LayerManager::Line);
    f.drag({100, 100}, {200, 100});
    CanvasFixture::press(canvas, {100, 300});
    CanvasFixture::move(canvas, {200, 300});
    // Undo while the button is still down takes back the arrow being dragged, not the one
    // before it, and the rest of the gesture draws nothing.
    f.canvas->undo();
    CanvasFixture::move(canvas, {250, 350});
    CanvasFixture::release(canvas, {250, 350});
    QCOMPARE(f.linesOf(Annotation::Kind::Arrow), QList<QLine>({QLine(100, 100, 200, 100)}));
    // The dragged arrow was first finished as a step of its own and then undone: one step is left
    // to undo and one to redo, which the redo below brings back.
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    QCOMPARE(f.canvas->history()->redoCount(), 1);
    f.canvas->redo();
    QCOMPARE(f.linesOf(Annotation::Kind::Arrow).size(), 2);

    f.canvas->setState(LayerManager::Pen);
    CanvasFixture::press(canvas, {100, 500});
    CanvasFixture::move(canvas, {200, 500});
    // The same with the pen. The stroke had reached x = 200, so the clear pixel at x = 250 shows
    // that the later moves added nothing.
    f.canvas->undo();
    CanvasFixture::move(canvas, {300, 500});
    CanvasFixture::release(canvas, {300, 500});
    QVERIFY(f.pointsOf(Annotation::Kind::Pen).isEmpty());
    QCOMPARE(f.alphaAt({250, 500}), 0);
    // The two arrows remain as steps; the pen stroke is not among them.
    QCOMPARE(f.canvas->history()->undoCount(), 2);
}

void TestLayerManager::toolChangeDuringADragFinishesTheFigure()
{
    CanvasFixture f;
    LayerManager* canvas = f.canvas.get();
    f.canvas->setState(LayerManager::Shape);
    CanvasFixture::press(canvas, {100, 100});
    CanvasFixture::move(canvas, {200, 200});
    // The rectangle must end where the mouse was at this moment, at (200, 200). The move and
    // release at (300, 300) belong to neither tool, as no press came after the change.
    f.canvas->setState(LayerManager::Pen);
    CanvasFixture::move(canvas, {300, 300});
    CanvasFixture::release(canvas, {300, 300});
    QCOMPARE(f.linesOf(Annotation::Kind::Rectangle), QList<QLine>({QLine(100, 100, 200, 200)}));
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    f.canvas->setState(LayerManager::Shape);
    // Back in the first tool, a move without a press must not pick up the finished rectangle
    // again.
    CanvasFixture::move(canvas, {400, 400});
    QCOMPARE(f.linesOf(Annotation::Kind::Rectangle), QList<QLine>({QLine(100, 100, 200, 200)}));
}

void TestLayerManager::resultLeavesTheEditorAsItWas()
{
    CanvasFixture f;
    f.canvas->setCropRect(QRect(100, 100, 400, 300));
    f.canvas->setState(LayerManager::Crop);
    f.canvas->setState(LayerManager::Pen);
    f.drag({150, 150}, {250, 250});
    const QImage first = f.result();
    // Building the result must not alter the canvas, so a second call gives the same picture.
    QCOMPARE(f.result(), first);
    // The shading is still shown while the user goes on editing.
    f.canvas->repaint();
    // (50, 50) lies outside the crop, which starts at (100, 100), so on screen it must look shaded
    // and not white.
    QVERIFY(f.screen().pixelColor(50, 50) != QColor(Qt::white));
}

// Fills the canvas with a crop, a stroke and an unfinished drag, releases it, and then checks that
// it tolerates input and can take a new picture.
void TestLayerManager::releasedCanvasHoldsNothingUntilTheNextPicture()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Crop);
    f.drag({50, 50}, {500, 500});
    f.canvas->setState(LayerManager::Pen);
    f.drag({100, 100}, {200, 200});
    // A stroke still being drawn when the picture ends.
    CanvasFixture::press(f.canvas.get(), {300, 300});
    CanvasFixture::move(f.canvas.get(), {350, 350});
    // The crop drag spans 450 pixels each way, and the cropped picture is expected to measure 448.
    QCOMPARE(f.result().size(), QSize(448, 448));

    // The mouse button is still down here, so the release that follows reaches a canvas without
    // layers or a current layer.
    f.canvas->releaseLayers();
    QVERIFY(f.canvas->layers().isEmpty());
    QCOMPARE(f.canvas->currentLayer(), nullptr);
    QCOMPARE(f.canvas->cropOperation(), nullptr);
    QCOMPARE(f.canvas->history()->undoCount(), 0);
    QVERIFY(f.canvas->resultPixmap().isNull());
    // Input, steps and painting before the next picture do nothing.
    CanvasFixture::release(f.canvas.get(), {360, 360});
    f.canvas->setState(LayerManager::Line);
    f.canvas->undo();
    f.canvas->repaint();

    // The canvas is usable again from here. The full size and the white pixel at (150, 150), where
    // the old stroke ran, show that neither crop nor stroke came back.
    f.canvas->resetLayers(f.picture);
    f.canvas->setState(LayerManager::Pen);
    QVERIFY(f.canvas->cropOperation());
    const QImage fresh = f.result();
    QCOMPARE(fresh.size(), CanvasFixture::Size);
    QCOMPARE(fresh.pixelColor(150, 150), QColor(Qt::white));
}

QTEST_MAIN(TestLayerManager)
#include "tst_layermanager.moc"
