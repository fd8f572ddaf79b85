// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "cropoperation.h"
#include "kerbotextbox.h"
#include "textlayer.h"
#include "undoredo.h"

// Drives the crop rectangle by mouse drags, tool changes and setCropRect, then checks it in three
// places: the rectangle itself, the shaded screen and the picture that is cut out. Drags change
// the rectangle only in crop mode, while its border and shading stay under the other tools. The
// result leaves out the one-pixel border, so its size is the rectangle's less 2 each way. Each
// test builds its own canvas, and the table-driven ones share a rectangle of 100,100 to 299,199.
class TestCropOperation : public QObject
{
    Q_OBJECT
private slots:
    // Registers the compiled-in resources before a test makes a canvas.
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void newRectangleIsAnchoredAndAtLeastFifteen();
    void pressOnTheGripResizesInsideMovesElsewhereNothing_data();
    void pressOnTheGripResizesInsideMovesElsewhereNothing();
    void resultIsTheInsideOfTheBorder();
    void shadingDimsEveryAnnotationAndIsNeverInTheResult();
    void borderShowsUnderEveryToolHandlesInCropMode();
    void cancelledCropGivesTheWholeCanvas();
    void noRectangleGivesNoPicture();
    void rectangleOffTheCanvasKeepsOnlyWhatIsOnIt();
    void windowRectangleIsKeptEvenAtTheCorner();
    void leavingCropModeEndsTheDrag();
    void eachHandleResizesItsSides_data();
    void eachHandleResizesItsSides();
    void cropChangesAreSteps_data();
    void cropChangesAreSteps();

private:
    // Every pixel tells where it is, so that a cut-out shows where it came from.
    static QImage patternScreen()
    {
        QImage image(CanvasFixture::Size, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Red and green repeat every 256 pixels, and blue tells the repeats apart: y / 256
                // is at most 2 here, so it never runs into the 16s used for x. Pixel 651,551 gives
                // 139, 39 and 2 * 16 + 2 = 34.
                image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
            }
        }
        return image;
    }
    // 255 * 0.45 is 114.75, hence 115 in each channel, with 3 either way for rounding.
    static bool isShadedWhite(const QColor& c)
    {
        // Black at 0.55 over white.
        return qAbs(c.red() - 115) <= 3 && qAbs(c.green() - 115) <= 3 && qAbs(c.blue() - 115) <= 3;
    }
    // Enters crop mode and drags, and leaves the canvas in that mode. Whether the drag makes,
    // moves or resizes a rectangle depends on what is there already and where the press lands.
    static void cropDrag(CanvasFixture& f, QPoint from, QPoint to)
    {
        f.canvas->setState(LayerManager::Crop);
        f.drag(from, to);
    }
};

// A drag up and to the left doesn't flip the rectangle: its top left stays at the press and its
// size stops at 15 by 15. The result is then 13 by 13, the border being left out.
void TestCropOperation::newRectangleIsAnchoredAndAtLeastFifteen()
{
    CanvasFixture f;
    cropDrag(f, {300, 300}, {200, 200});
    QCOMPARE(f.canvas->cropOperation()->rect(), QRect(300, 300, 15, 15));
    // A new press elsewhere outside does not start another one.
    f.drag({100, 100}, {500, 500});
    QCOMPARE(f.canvas->cropOperation()->rect(), QRect(300, 300, 15, 15));
    QCOMPARE(f.result().size(), QSize(13, 13));
}

// Drags count by their distance from the press, not by where the pointer ends. The presses at
// 308,208 and 309,209 lie on either side of the grip's outer corner.
void TestCropOperation::pressOnTheGripResizesInsideMovesElsewhereNothing_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("rect");
    // The rectangle 100,100 to 299,199; its grip is the square 289,189 to 308,208.
    QTest::newRow("inside moves") << QPoint(150, 150) << QPoint(170, 140)
                                  << QRect(120, 90, 200, 100);
    // The border belongs to the inside: the drag by -10,10 moves the whole rectangle to 90,110.
    QTest::newRow("on the edge moves")
        << QPoint(150, 100) << QPoint(140, 110) << QRect(90, 110, 200, 100);
    // The press is 10 pixels in from the corner, and 50,30 is added to the size, giving 250 by
    // 130. The corner doesn't jump to the pointer.
    QTest::newRow("grip inside resizes")
        << QPoint(289, 189) << QPoint(339, 219) << QRect(100, 100, 250, 130);
    QTest::newRow("grip outside resizes")
        << QPoint(308, 208) << QPoint(318, 218) << QRect(100, 100, 210, 110);
    // The drag by -299,-199 would turn the rectangle inside out; each side stops at 15 and the top
    // left stays.
    QTest::newRow("resize stops at fifteen")
        << QPoint(299, 199) << QPoint(0, 0) << QRect(100, 100, 15, 15);
    QTest::newRow("beside the grip nothing")
        << QPoint(309, 209) << QPoint(400, 400) << QRect(100, 100, 200, 100);
    QTest::newRow("far outside nothing")
        << QPoint(50, 50) << QPoint(80, 80) << QRect(100, 100, 200, 100);
}

void TestCropOperation::pressOnTheGripResizesInsideMovesElsewhereNothing()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QRect, rect);
    CanvasFixture f;
    // The rectangle is given before crop mode is entered, so the press in cropDrag meets an
    // existing one and starts no new one.
    f.canvas->setCropRect(QRect(100, 100, 200, 100));
    cropDrag(f, press, to);
    QCOMPARE(f.canvas->cropOperation()->rect(), rect);
}

// Dragging from 100,50 to 300,150 gives a width of 200, so the last column is 299 and not 300. The
// result runs from 101,51 to 298,148, and checking both end corners of the pattern catches a shift
// as well as a wrong size.
void TestCropOperation::resultIsTheInsideOfTheBorder()
{
    const QImage screen = patternScreen();
    CanvasFixture f(screen);
    cropDrag(f, {100, 50}, {300, 150});
    QCOMPARE(f.canvas->cropOperation()->rect(), QRect(100, 50, 200, 100));
    const QImage result = f.result();
    QCOMPARE(result.size(), QSize(198, 98));
    QCOMPARE(result.pixel(0, 0), screen.pixel(101, 51));
    QCOMPARE(result.pixel(197, 97), screen.pixel(298, 148));
}

// Draws across the edge of the crop with several tools, then checks the same figures dimmed
// outside it, in full colour inside it, and with no trace of shading or border in the result.
void TestCropOperation::shadingDimsEveryAnnotationAndIsNeverInTheResult()
{
    CanvasFixture f;
    cropDrag(f, {200, 200}, {600, 400});
    // Each annotation runs from outside the rectangle into it.
    f.canvas->setState(LayerManager::Pen);
    f.drag({100, 250}, {300, 250});
    f.canvas->setState(LayerManager::Line);
    f.drag({100, 300}, {300, 300});
    f.canvas->setState(LayerManager::Shape);
    f.drag({100, 340}, {300, 380});
    f.canvas->setState(LayerManager::Text);
    f.drag({150, 450}, {300, 500});
    // Changes the tool without closing the note, so its editor is still open when the screen is
    // read.
    f.canvas->setState(LayerManager::Pen);

    const QImage screen = f.screen();
    QVERIFY(isShadedWhite(screen.pixelColor(50, 50)));
    QCOMPARE(screen.pixelColor(400, 220), QColor(Qt::white));
    // Outside the crop the annotations are dimmed as the screen is; inside they are not.
    for (const QPoint& outside : {QPoint(150, 250), QPoint(150, 300), QPoint(100, 360)}) {
        const QColor c = screen.pixelColor(outside);
        // Red under the shading: the red channel drops to about 115 as white does, while green and
        // blue stay near 0.
        QVERIFY2(qAbs(c.red() - 115) <= 3 && c.green() < 10 && c.blue() < 10, qPrintable(c.name()));
    }
    QVERIFY(CanvasFixture::isRed(screen.pixelColor(250, 250)));
    // The note being typed in floats above it all.
    QCOMPARE(screen.pixelColor(200, 480), QColor(Qt::yellow));

    const QImage result = f.result();
    QCOMPARE(result.size(), QSize(398, 198));
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const QColor c = result.pixelColor(x, y);
            // White, red and their blends all have no more blue than red, so a pixel of the blue
            // border would fail here, as would shaded white.
            QVERIFY2(!isShadedWhite(c) && c.blue() <= c.red(),
                     qPrintable(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(c.name())));
        }
    }
}

// Reads the border away from the handles, then the handles themselves, and then the same places
// with the pen chosen, where the border must remain and the handles must be gone.
void TestCropOperation::borderShowsUnderEveryToolHandlesInCropMode()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Crop);
    // Before the drag the whole screen is shaded.
    QVERIFY(isShadedWhite(f.screen().pixelColor(400, 300)));
    f.drag({200, 200}, {400, 300});
    QImage screen = f.screen();
    QCOMPARE(screen.pixelColor(200, 220), QColor(Qt::blue));
    // The rectangle is 200 wide from 200, so its right border is at 399. The height 220 lies clear
    // of the corner handles and of the middle ones at 249.
    QCOMPARE(screen.pixelColor(399, 220), QColor(Qt::blue));
    // Eight handles: the corners and the middles of the sides.
    for (const QPoint& handle :
         {QPoint(200, 200), QPoint(299, 200), QPoint(399, 200), QPoint(399, 249), QPoint(399, 299),
          QPoint(299, 299), QPoint(200, 299), QPoint(200, 249)}) {
        // A handle has a dark outline and a white fill, and the two points help each other. At
        // 299,299 the first lies inside the crop, which is white without a handle; at 200,200 the
        // second lies outside, where it would be shaded.
        QVERIFY(screen.pixelColor(handle + QPoint(-4, -4)) != QColor(Qt::white));
        QCOMPARE(screen.pixelColor(handle + QPoint(-2, 2)), QColor(Qt::white));
    }
    QCOMPARE(screen.pixelColor(380, 280), QColor(Qt::white));

    f.canvas->setState(LayerManager::Pen);
    screen = f.screen();
    QCOMPARE(screen.pixelColor(200, 220), QColor(Qt::blue));
    QCOMPARE(screen.pixelColor(200, 249), QColor(Qt::blue));
    // This is the outline of the bottom-right handle in crop mode, 399,299 less 4 each way; with
    // the pen it is plain white again.
    QCOMPARE(screen.pixelColor(395, 295), QColor(Qt::white));
    QVERIFY(isShadedWhite(screen.pixelColor(100, 100)));
}

// Cancelling switches the crop off altogether: the shading goes, and the result is the full 800 by
// 600 with no border taken off.
void TestCropOperation::cancelledCropGivesTheWholeCanvas()
{
    CanvasFixture f;
    cropDrag(f, {200, 200}, {400, 300});
    f.canvas->setState(LayerManager::CropCancel);
    f.canvas->setState(LayerManager::Pen);
    QVERIFY(!f.canvas->cropOperation()->isEnabled());
    QCOMPARE(f.screen().pixelColor(100, 100), QColor(Qt::white));
    const QImage result = f.result();
    QCOMPARE(result.size(), CanvasFixture::Size);
    QCOMPARE(result.pixelColor(100, 100), QColor(Qt::white));
}

// Crop mode with nothing dragged yet differs from a cancelled crop: it gives a null pixmap, not
// the whole canvas.
void TestCropOperation::noRectangleGivesNoPicture()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Crop);
    QVERIFY(f.canvas->resultPixmap().isNull());
}

void TestCropOperation::rectangleOffTheCanvasKeepsOnlyWhatIsOnIt()
{
    const QImage screen = patternScreen();
    CanvasFixture f(screen);
    // A window hanging over the screen's bottom-right edge.
    f.canvas->setCropRect(QRect(650, 550, 200, 100));
    f.canvas->setState(LayerManager::Crop);
    f.canvas->setState(LayerManager::Pen);
    const QImage result = f.result();
    QCOMPARE(result.size(), QSize(149, 49));
    QCOMPARE(result.pixel(0, 0), screen.pixel(651, 551));
    QCOMPARE(result.pixel(148, 48), screen.pixel(799, 599));
}

// A rectangle given by setCropRect comes into force by entering crop mode and leaving it, with no
// drag. The second canvas has it at 0,0, which must not be taken for having none.
void TestCropOperation::windowRectangleIsKeptEvenAtTheCorner()
{
    CanvasFixture f;
    f.canvas->setCropRect(QRect(100, 100, 300, 200));
    f.canvas->setState(LayerManager::Crop);
    f.canvas->setState(LayerManager::Pen);
    QVERIFY(isShadedWhite(f.screen().pixelColor(50, 50)));
    QCOMPARE(f.screen().pixelColor(100, 150), QColor(Qt::blue));
    QCOMPARE(f.screen().pixelColor(101, 150), QColor(Qt::white));
    QCOMPARE(f.result().size(), QSize(298, 198));

    CanvasFixture corner;
    corner.canvas->setCropRect(QRect(0, 0, 300, 200));
    // The press is inside, so the rectangle moves by 100,100 and keeps its size. Were it taken for
    // missing, the drag would start a new one at 150,150.
    cropDrag(corner, {150, 150}, {250, 250});
    QCOMPARE(corner.canvas->cropOperation()->rect(), QRect(100, 100, 300, 200));
}

void TestCropOperation::leavingCropModeEndsTheDrag()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Crop);
    CanvasFixture::press(f.canvas.get(), {100, 100});
    CanvasFixture::move(f.canvas.get(), {200, 200});
    // The tool changes while the button is down, so the release goes to the pen and crop mode
    // never sees it.
    f.canvas->setState(LayerManager::Pen);
    CanvasFixture::release(f.canvas.get(), {200, 200});
    f.canvas->setState(LayerManager::Crop);
    // Had the drag been left open, this move would stretch the rectangle to 500,500.
    CanvasFixture::move(f.canvas.get(), {500, 500});
    QCOMPARE(f.canvas->cropOperation()->rect(), QRect(100, 100, 100, 100));
}

// A corner handle moves two sides and a middle one only its own, ignoring the other direction. The
// expected rectangles are given by their two corners, both included, so the sides that must not
// move can be read off directly. The bottom-right corner is the grip, tested above.
void TestCropOperation::eachHandleResizesItsSides_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("rect");
    // The rectangle 100,100 to 299,199, each handle dragged by 20,10 (and one past the far side).
    QTest::newRow("top left") << QPoint(100, 100) << QPoint(120, 110)
                              << QRect(QPoint(120, 110), QPoint(299, 199));
    QTest::newRow("top") << QPoint(199, 100) << QPoint(219, 110)
                         << QRect(QPoint(100, 110), QPoint(299, 199));
    QTest::newRow("top right") << QPoint(299, 100) << QPoint(319, 110)
                               << QRect(QPoint(100, 110), QPoint(319, 199));
    QTest::newRow("right") << QPoint(299, 149) << QPoint(319, 159)
                           << QRect(QPoint(100, 100), QPoint(319, 199));
    QTest::newRow("bottom") << QPoint(199, 199) << QPoint(219, 209)
                            << QRect(QPoint(100, 100), QPoint(299, 209));
    QTest::newRow("bottom left") << QPoint(100, 199) << QPoint(120, 209)
                                 << QRect(QPoint(120, 100), QPoint(299, 209));
    QTest::newRow("left") << QPoint(100, 149) << QPoint(120, 159)
                          << QRect(QPoint(120, 100), QPoint(299, 199));
    // The right side stays at 299, so the left can go no further than 299 - 15 + 1 = 285, though
    // the pointer goes to 500.
    QTest::newRow("left stops at fifteen")
        << QPoint(100, 149) << QPoint(500, 149) << QRect(QPoint(285, 100), QPoint(299, 199));
    // The same limit upright: 199 - 15 + 1 = 185.
    QTest::newRow("top stops at fifteen")
        << QPoint(199, 100) << QPoint(199, 500) << QRect(QPoint(100, 185), QPoint(299, 199));
}

void TestCropOperation::eachHandleResizesItsSides()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QRect, rect);
    CanvasFixture f;
    f.canvas->setCropRect(QRect(100, 100, 200, 100));
    cropDrag(f, press, to);
    QCOMPARE(f.canvas->cropOperation()->rect(), rect);
    QCOMPARE(f.result().size(), rect.size() - QSize(2, 2));
}

// The steps are small commands that the test reads: a word, and for a drag the four coordinates of
// its press and release. Each row may hold only one change to the crop, since the test expects
// exactly one step in the history.
void TestCropOperation::cropChangesAreSteps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QRect>("before");
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<QRect>("after");
    QTest::addColumn<bool>("enabledAfter");
    // A full-screen capture (no crop) or a window's (its rectangle in force).
    QTest::newRow("made") << QStringList{"crop", "drag 100 100 300 200", "pen"} << QRect() << false
                          << QRect(100, 100, 200, 100) << true;
    // The drag by 20,10 starts inside, so it moves the rectangle. The row ends in crop mode, so
    // the step must be recorded when the drag ends and not when the mode is left.
    QTest::newRow("moved") << QStringList{"window", "crop", "drag 150 150 170 160"}
                           << QRect(100, 100, 200, 100) << true << QRect(120, 110, 200, 100)
                           << true;
    // The press is on the top-left handle, so the left and top sides go to 90 and 80 while 299,199
    // stays.
    QTest::newRow("resized") << QStringList{"window", "crop", "drag 100 100 90 80"}
                             << QRect(100, 100, 200, 100) << true
                             << QRect(QPoint(90, 80), QPoint(299, 199)) << true;
    // Cancelling clears the rectangle as well as switching the crop off, so undo has both to
    // restore.
    QTest::newRow("cancelled") << QStringList{"window", "cancel"} << QRect(100, 100, 200, 100)
                               << true << QRect() << false;
}

void TestCropOperation::cropChangesAreSteps()
{
    QFETCH(QStringList, steps);
    QFETCH(QRect, before);
    QFETCH(bool, enabledBefore);
    QFETCH(QRect, after);
    QFETCH(bool, enabledAfter);
    CanvasFixture f;
    for (const QString& step : steps) {
        const QStringList w = step.split(' ');
        if (w[0] == "window") {
            // Acts as a window capture does: the rectangle is set and brought into force without a
            // step, so it is the state that undo returns to.
            f.canvas->setCropRect(QRect(100, 100, 200, 100));
            f.canvas->setState(LayerManager::Crop);
            f.canvas->setState(LayerManager::Pen);
        } else if (w[0] == "crop") {
            f.canvas->setState(LayerManager::Crop);
        } else if (w[0] == "pen") {
            f.canvas->setState(LayerManager::Pen);
        } else if (w[0] == "cancel") {
            f.canvas->setState(LayerManager::CropCancel);
            f.canvas->setState(LayerManager::Pen);
        } else if (w[0] == "drag") {
            f.drag({w[1].toInt(), w[2].toInt()}, {w[3].toInt(), w[4].toInt()});
        }
    }
    const CropOperation* crop = f.canvas->cropOperation();
    // Only the change itself counts; changing tools and setting the window's rectangle leave no
    // step.
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    QCOMPARE(crop->rect(), after);
    QCOMPARE(crop->isEnabled(), enabledAfter);
    const QSize resultAfter = f.result().size();

    f.canvas->undo();
    QCOMPARE(crop->rect(), before);
    QCOMPARE(crop->isEnabled(), enabledBefore);
    // With the crop off before, undo must give the whole canvas again; with it on, the old
    // rectangle less its border.
    QCOMPARE(f.result().size(), enabledBefore ? before.size() - QSize(2, 2) : CanvasFixture::Size);
    f.canvas->redo();
    QCOMPARE(crop->rect(), after);
    QCOMPARE(crop->isEnabled(), enabledAfter);
    QCOMPARE(f.result().size(), resultAfter);
}

// Makes the QApplication and runs the private slots; the moc output follows because the class is
// declared in this source file.
QTEST_MAIN(TestCropOperation)
#include "tst_cropoperation.moc"
