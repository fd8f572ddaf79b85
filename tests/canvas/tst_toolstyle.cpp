// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "undoredo.h"

#include <QLabel>
#include <QWheelEvent>

// The colour and width of the drawing tools: what the next annotation is drawn with, what a
// selected annotation is given (one step), kept from one picture to the next.
class TestToolStyle : public QObject
{
    Q_OBJECT
private slots:
    // Registers the compiled-in resource collection named kerbo before the first test. Qt needs
    // this explicit call when resources sit in a static library, where nothing else pulls them in.
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void firstRunDefaults();
    void toolDrawsWithItsStyle_data();
    void toolDrawsWithItsStyle();
    void selectedAnnotationTakesTheStyleAsOneStep();
    void styleHoldsAcrossPictures();
    void wheelStepsTheWidthWithAReadout();

private:
    // Every figure in these tests comes from this one drag, so the probe points elsewhere depend
    // on its coordinates. It also makes `tool` the current tool, which a later step has to change
    // if it wants another one.
    static void drawWith(CanvasFixture& f, LayerManager::State tool)
    {
        f.canvas->setState(tool);
        f.drag({100, 200}, {{200, 200}, {400, 300}});
    }
    // Takes thresholds rather than an exact colour, so slightly blended pixels still pass. White
    // fails on its red part of 255, and the default red fails on both red and blue.
    static bool isBlue(const QColor& c)
    {
        return c.blue() > 200 && c.red() < 60 && c.green() < 120;
    }
};

void TestToolStyle::firstRunDefaults()
{
    CanvasFixture f;
    for (LayerManager::State tool : {LayerManager::Pen, LayerManager::Line, LayerManager::Shape}) {
        const LayerManager::ToolStyle style = f.canvas->toolStyle(tool);
        QCOMPARE(style.colour, QColor(Qt::red));
        QCOMPARE(style.width, 5.0);
    }
    QCOMPARE(f.canvas->toolStyle(LayerManager::RedactBox).colour, QColor(Qt::black));
}

void TestToolStyle::toolDrawsWithItsStyle_data()
{
    QTest::addColumn<LayerManager::State>("tool");
    QTest::addColumn<Annotation::Kind>("kind");
    // A pixel the figure covers.
    QTest::addColumn<QPoint>("on");
    // The points follow from the drag in drawWith(). The pen runs level from 100,200 to 200,200,
    // so 150,200 is on it. The arrow goes straight from 100,200 to 400,300, whose middle is
    // 250,250. The rectangle has its left edge at x = 100, and y = 250 is halfway down.
    QTest::newRow("pen") << LayerManager::Pen << Annotation::Kind::Pen << QPoint(150, 200);
    QTest::newRow("arrow") << LayerManager::Line << Annotation::Kind::Arrow << QPoint(250, 250);
    QTest::newRow("rectangle") << LayerManager::Shape << Annotation::Kind::Rectangle
                               << QPoint(100, 250);
}

void TestToolStyle::toolDrawsWithItsStyle()
{
    QFETCH(LayerManager::State, tool);
    QFETCH(Annotation::Kind, kind);
    QFETCH(QPoint, on);
    CanvasFixture f;
    // The tool must be current before the two setters, because they change the style of the
    // current tool only.
    f.canvas->setState(tool);
    f.canvas->setColour(Qt::blue);
    f.canvas->setWidth(12);
    QCOMPARE(f.canvas->currentColour(), QColor(Qt::blue));
    QCOMPARE(f.canvas->currentWidth(), 12.0);
    drawWith(f, tool);
    QCOMPARE(f.items(kind).size(), 1);
    QCOMPARE(f.items(kind).first()->colour(), QColor(Qt::blue));
    QCOMPARE(f.items(kind).first()->width(), 12.0);
    // 5 pixels off the line: covered by a 12-pixel pen, not by the default 5-pixel one.
    for (const QImage& image : {f.result(), f.screen()}) {
        QVERIFY2(isBlue(image.pixelColor(on)), qPrintable(image.pixelColor(on).name()));
        // The step goes across the stroke: sideways from the rectangle's upright edge, downwards
        // from the other two. A 12-pixel pen reaches 6 pixels to each side and a 5-pixel one only
        // 2.5. The arrow is slanted, so 5 pixels down is about 4.7 from its line, still inside.
        const QPoint beside =
            kind == Annotation::Kind::Rectangle ? on + QPoint(5, 0) : on + QPoint(0, 5);
        QVERIFY2(isBlue(image.pixelColor(beside)), qPrintable(image.pixelColor(beside).name()));
    }
    // The other tools keep their own.
    for (LayerManager::State other : {LayerManager::Pen, LayerManager::Line, LayerManager::Shape}) {
        if (other != tool) {
            QCOMPARE(f.canvas->toolStyle(other).colour, QColor(Qt::red));
        }
    }
}

void TestToolStyle::selectedAnnotationTakesTheStyleAsOneStep()
{
    CanvasFixture f;
    drawWith(f, LayerManager::Shape);
    Annotation* rectangle = f.items(Annotation::Kind::Rectangle).first();
    f.canvas->setState(LayerManager::Select);
    // Pressed on the left edge, at the same point whose colour is read below.
    CanvasFixture::press(f.canvas.get(), {100, 250});
    CanvasFixture::release(f.canvas.get(), {100, 250});
    QCOMPARE(f.canvas->selected(), rectangle);
    // Counted after the drawing and the selecting, so only the two style changes make the
    // difference. Colour and width are one step each, hence steps + 2.
    const int steps = f.canvas->history()->undoCount();
    f.canvas->setColour(Qt::blue);
    f.canvas->setWidth(2);
    QCOMPARE(f.canvas->history()->undoCount(), steps + 2);
    QCOMPARE(rectangle->colour(), QColor(Qt::blue));
    QCOMPARE(rectangle->width(), 2.0);
    QVERIFY(isBlue(f.result().pixelColor(100, 250)));
    // 2 pixels wide now: 3 pixels beside the edge is the white capture again.
    QCOMPARE(f.result().pixelColor(103, 250), QColor(Qt::white));
    // The last change goes back first: width from 2 to 5 while the colour is still blue, then the
    // second undo brings back red. The single redo below therefore restores the colour alone.
    f.canvas->undo();
    QCOMPARE(rectangle->width(), 5.0);
    f.canvas->undo();
    QCOMPARE(rectangle->colour(), QColor(Qt::red));
    QVERIFY(CanvasFixture::isRed(f.result().pixelColor(100, 250)));
    f.canvas->redo();
    QVERIFY(isBlue(f.result().pixelColor(100, 250)));
    // The select tool itself has no style to take.
    QVERIFY(!f.canvas->toolStyle(LayerManager::Select).colour.isValid());
}

void TestToolStyle::styleHoldsAcrossPictures()
{
    CanvasFixture f;
    // Names its tool, so the style can be set before that tool is ever current.
    f.canvas->setToolStyle(LayerManager::Line, {Qt::green, 8});
    f.canvas->resetLayers(f.picture);
    drawWith(f, LayerManager::Line);
    Annotation* arrow = f.items(Annotation::Kind::Arrow).first();
    QCOMPARE(arrow->colour(), QColor(Qt::green));
    QCOMPARE(arrow->width(), 8.0);
    // A width the tool cannot take is left alone.
    f.canvas->setToolStyle(LayerManager::RedactBox, {Qt::blue, 8});
    // A tool without a width reports 0.
    QCOMPARE(f.canvas->toolStyle(LayerManager::RedactBox).width, 0.0);
}

void TestToolStyle::wheelStepsTheWidthWithAReadout()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Pen);
    // Qt counts 120 units of angle for one wheel notch, so turn(5) is a single event of 600 and
    // turn(-10) one of -1200.
    const auto turn = [&f](int notches) {
        const QPointF pos(300, 300);
        QWheelEvent wheel(pos, f.canvas->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.canvas.get(), &wheel);
    };
    // Made after setState(), so the spy sees only what the wheel causes. The count of 3 below
    // means one signal per event, however many notches it carries.
    QSignalSpy changed(f.canvas.get(), &LayerManager::s_styleChanged);
    turn(1);
    QCOMPARE(f.canvas->currentWidth(), 8.0);
    auto* readout = f.canvas->findChild<QLabel*>(QStringLiteral("widthReadout"));
    QVERIFY(readout);
    QVERIFY(readout->isVisible());
    QCOMPARE(readout->text(), QStringLiteral("8 px"));
    // One notch took the width from 5 to 8, yet five more add only 4: the width stops at 12
    // instead of growing with the notches.
    turn(5);
    QCOMPARE(f.canvas->currentWidth(), 12.0);
    turn(-10);
    QCOMPARE(f.canvas->currentWidth(), 2.0);
    QCOMPARE(changed.count(), 3);
    // The readout hides by itself after a while, so this keeps the event loop running until it
    // has.
    QTRY_VERIFY(!readout->isVisible());
    // The note has no width: the wheel leaves everything alone.
    f.canvas->setState(LayerManager::Text);
    turn(1);
    QCOMPARE(f.canvas->toolStyle(LayerManager::Pen).width, 2.0);
}

QTEST_MAIN(TestToolStyle)
#include "tst_toolstyle.moc"
