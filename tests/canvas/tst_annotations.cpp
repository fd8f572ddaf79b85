// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "kerbotextbox.h"
#include "kplaintextedit.h"
#include "noteannotation.h"
#include "undoredo.h"

// Annotations as objects: they lie in the order they were drawn, whatever their tool, and each
// can be selected, moved, resized and deleted, every change one step.
class TestAnnotations : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test. Resources built into a static library are not
    // registered by themselves, so Q_INIT_RESOURCE does it here, before a canvas is made.
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void drawingOrderHoldsAcrossTools_data();
    void drawingOrderHoldsAcrossTools();
    void selectedAnnotationMovesResizesAndGoes_data();
    void selectedAnnotationMovesResizesAndGoes();
    void clickOnNothingClearsTheSelection();
    void rightDragMovesWithAnyTool();
    void emptiedNoteGoesWhenLeftAsOneStep();
    void pictureStaysExactOverManyChanges();

private:
    // Draws one annotation as a user would and leaves the tool set. The drag passes through the
    // midpoint, so a pen stroke gets a point between its ends: from 50,200 to 400,200 it goes by
    // 225,200. A note also needs text, since one left empty is removed when it is closed.
    static void draw(CanvasFixture& f, LayerManager::State tool, QPoint from, QPoint to)
    {
        f.canvas->setState(tool);
        f.drag(from, {(from + to) / 2, to});
        if (tool == LayerManager::Text) {
            QTest::keyClicks(
                f.items(Annotation::Kind::Note).size()
                    ? static_cast<NoteAnnotation*>(f.items(Annotation::Kind::Note).last())
                          ->box()
                          ->edit()
                    : nullptr,
                "note");
            // Closing puts the editor away, so that the note is then painted by the canvas in its
            // place among the others.
            f.canvas->closeNotes();
        }
    }
    static QColor colourOf(const QImage& image, QPoint p) { return image.pixelColor(p); }
};

// Each row names two tools in drawing order. The expected colour follows from the second alone:
// red for a pen, arrow or rectangle, yellow for a note.
void TestAnnotations::drawingOrderHoldsAcrossTools_data()
{
    QTest::addColumn<LayerManager::State>("first");
    QTest::addColumn<LayerManager::State>("second");
    // Where the two cross, the second one shows.
    QTest::addColumn<bool>("redOnTop");
    QTest::newRow("arrow over a note") << LayerManager::Text << LayerManager::Line << true;
    QTest::newRow("note over an arrow") << LayerManager::Line << LayerManager::Text << false;
    QTest::newRow("pen over a note") << LayerManager::Text << LayerManager::Pen << true;
    QTest::newRow("note over a rectangle") << LayerManager::Shape << LayerManager::Text << false;
}

// Draws two overlapping annotations and reads the one pixel they share, 200,200, both on screen
// and in the result. With no crop the two images have the same coordinates, so one point serves
// for both.
void TestAnnotations::drawingOrderHoldsAcrossTools()
{
    QFETCH(LayerManager::State, first);
    QFETCH(LayerManager::State, second);
    QFETCH(bool, redOnTop);
    CanvasFixture f;
    // The note spans 100,100 to 299,249; the red figure runs through 200,200.
    const auto drawOne = [&f](LayerManager::State tool) {
        if (tool == LayerManager::Text)
            draw(f, tool, {100, 100}, {300, 250});
        else if (tool == LayerManager::Shape)
            draw(f, tool, {200, 200}, {400, 350});
        else
            draw(f, tool, {50, 200}, {400, 200});
    };
    drawOne(first);
    drawOne(second);
    f.canvas->repaint();
    for (const QImage& image : {f.screen(), f.result()}) {
        const QColor c = image.pixelColor(200, 200);
        // The yellow must match exactly, so the short text typed into the note must not reach this
        // point.
        QVERIFY2(redOnTop ? CanvasFixture::isRed(c) : c == QColor(Qt::yellow),
                 qPrintable(c.name()));
    }
}

// The grab point must lie on the figure itself: the midpoint 200,150 for pen, arrow and note, but
// the top edge at 200,100 for the rectangle. Handle 0 is the top left and stays put in the resize,
// so the handle named here must be the one opposite: 1 for the arrow's other end, 2 for the rest.
void TestAnnotations::selectedAnnotationMovesResizesAndGoes_data()
{
    QTest::addColumn<LayerManager::State>("tool");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // A point on the figure that a press takes, and the handle dragged to resize it.
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<int>("handle");
    QTest::newRow("pen") << LayerManager::Pen << QPoint(100, 100) << QPoint(300, 200)
                         << QPoint(200, 150) << 2;
    QTest::newRow("arrow") << LayerManager::Line << QPoint(100, 100) << QPoint(300, 200)
                           << QPoint(200, 150) << 1;
    QTest::newRow("rectangle") << LayerManager::Shape << QPoint(100, 100) << QPoint(300, 200)
                               << QPoint(200, 100) << 2;
    QTest::newRow("note") << LayerManager::Text << QPoint(100, 100) << QPoint(300, 200)
                          << QPoint(200, 150) << 2;
}

// Takes one annotation through select, move, resize and delete, undoing each change before the
// next. Every part therefore starts from the same picture and the same step count, and the parts
// can't be reordered without keeping those undos.
void TestAnnotations::selectedAnnotationMovesResizesAndGoes()
{
    QFETCH(LayerManager::State, tool);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, grab);
    QFETCH(int, handle);
    CanvasFixture f;
    draw(f, tool, from, to);
    const UndoRedo* history = f.canvas->history();
    // Steps are counted from here, so the checks don't depend on how many steps the drawing itself
    // took.
    const int drawn = history->undoCount();
    // This pointer is used to the end of the test, across undo, redo and delete, so it relies on
    // the history bringing back the same object and not a copy.
    Annotation* item = f.canvas->annotations()->items().last();
    const QPolygon placed = item->points();
    const QImage before = f.result();

    f.canvas->setState(LayerManager::Select);
    // A press and release in one spot only selects. It adds no step, or the count after the move
    // below would be one too high.
    CanvasFixture::press(f.canvas.get(), grab);
    CanvasFixture::release(f.canvas.get(), grab);
    QCOMPARE(f.canvas->selected(), item);
    // The handles show on screen, never in the picture.
    const QPoint corner = item->handles().point(handle);
    // Either point may show the change, because one spot of a handle can have the same colour as
    // what lies under it.
    QVERIFY(f.screen().pixelColor(corner) != before.pixelColor(corner) ||
            f.screen().pixelColor(corner + QPoint(4, 4)) !=
                before.pixelColor(corner + QPoint(4, 4)));
    QCOMPARE(f.result(), before);

    // Moved: one step, the old place clear, the figure whole at the new one.
    const QPoint by(150, 200);
    f.drag(grab, {grab + by / 2, grab + by});
    QCOMPARE(item->points(), placed.translated(by));
    QCOMPARE(history->undoCount(), drawn + 1);
    QImage moved = f.result();
    QCOMPARE(moved.pixelColor(grab), QColor(Qt::white));
    // The two cut-outs are offset by the move itself: 150,300 is 0,100 plus 150,200. Both fit in
    // 800 by 600, and the formats are made equal first because images of different formats don't
    // compare equal.
    QCOMPARE(moved.copy(QRect(150, 300, 600, 300)),
             before.copy(QRect(0, 100, 600, 300)).convertToFormat(moved.format()));
    f.canvas->undo();
    QCOMPARE(item->points(), placed);
    QCOMPARE(f.result(), before);
    f.canvas->redo();
    QCOMPARE(item->points(), placed.translated(by));
    // Back to the drawn state, so that the resize is again the first step after it.
    f.canvas->undo();

    // Resized by its handle: one step.
    const QPoint handlePoint = item->handles().point(handle);
    // The annotation is still selected after the undo, so a press on its handle resizes it and
    // does not move it.
    f.drag(handlePoint, {handlePoint + QPoint(50, 60)});
    QCOMPARE(item->handles().point(handle), handlePoint + QPoint(50, 60));
    QCOMPARE(item->handles().point(0), placed.boundingRect().topLeft());
    QCOMPARE(history->undoCount(), drawn + 1);
    f.canvas->undo();
    QCOMPARE(item->points(), placed);

    // Deleted: one step, and undo puts it back where it lay.
    CanvasFixture::press(f.canvas.get(), grab);
    // Selects the annotation again before the key is sent, as Delete acts on the selection.
    CanvasFixture::release(f.canvas.get(), grab);
    QTest::keyClick(f.canvas.get(), Qt::Key_Delete);
    QVERIFY(!f.canvas->annotations()->contains(item));
    QCOMPARE(f.canvas->selected(), nullptr);
    QCOMPARE(history->undoCount(), drawn + 1);
    QCOMPARE(f.result(), CanvasFixture::whiteScreen().convertToFormat(before.format()));
    f.canvas->undo();
    // Being last in the list again means that it is back on top, as the same object.
    QCOMPARE(f.canvas->annotations()->items().last(), item);
    QCOMPARE(f.result(), before);
}

void TestAnnotations::clickOnNothingClearsTheSelection()
{
    CanvasFixture f;
    draw(f, LayerManager::Line, {100, 100}, {300, 100});
    f.canvas->setState(LayerManager::Select);
    // A drag that ends where it began is a click, here on the middle of the arrow.
    f.drag({200, 100}, {200, 100});
    QVERIFY(f.canvas->selected());
    f.drag({500, 500}, {520, 520});
    QCOMPARE(f.canvas->selected(), nullptr);
    // The one step is the drawing; neither selecting nor clearing the selection is recorded.
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    // Delete with nothing selected does nothing.
    QTest::keyClick(f.canvas.get(), Qt::Key_Delete);
    QCOMPARE(f.canvas->annotations()->items().size(), 1);
}

void TestAnnotations::rightDragMovesWithAnyTool()
{
    CanvasFixture f;
    draw(f, LayerManager::Shape, {100, 100}, {300, 200});
    f.canvas->setState(LayerManager::Pen);
    LayerManager* canvas = f.canvas.get();
    CanvasFixture::press(canvas, {100, 150}, Qt::RightButton);
    // Moves are sent with the buttons in heldButtons, which all fixtures share. This leaves only
    // the right button held, whatever came before.
    CanvasFixture::heldButtons = Qt::RightButton;
    CanvasFixture::move(canvas, {150, 250});
    CanvasFixture::release(canvas, {150, 250}, Qt::RightButton);
    // The drag from 100,150 to 150,250 shifts by 50,100, so the corners 100,100 and 300,200 become
    // 150,200 and 350,300.
    QCOMPARE(f.linesOf(Annotation::Kind::Rectangle), QList<QLine>({QLine(150, 200, 350, 300)}));
    QVERIFY(f.pointsOf(Annotation::Kind::Pen).isEmpty());
    // One step for the rectangle and one for its move.
    QCOMPARE(f.canvas->history()->undoCount(), 2);
    // The pen still draws with the left button.
    f.drag({500, 500}, {550, 550});
    QCOMPARE(f.pointsOf(Annotation::Kind::Pen).size(), 1);
}

// Covers both ways a note can be left: emptied, it goes, and undo brings the same object back;
// with text, it stays as a painted note that can be opened again.
void TestAnnotations::emptiedNoteGoesWhenLeftAsOneStep()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Text);
    f.drag({100, 100}, {300, 200});
    auto* note = static_cast<NoteAnnotation*>(f.items(Annotation::Kind::Note).last());
    QTest::keyClicks(note->box()->edit(), "ab");
    QTest::keyClick(note->box()->edit(), Qt::Key_Backspace);
    QTest::keyClick(note->box()->edit(), Qt::Key_Backspace);
    f.canvas->closeNotes();
    QVERIFY(f.items(Annotation::Kind::Note).isEmpty());
    // One step made the note and one removed it; the typing and erasing between them add none.
    QCOMPARE(f.canvas->history()->undoCount(), 2);
    QCOMPARE(f.result().pixelColor(200, 150), QColor(Qt::white));
    f.canvas->undo();
    QCOMPARE(f.items(Annotation::Kind::Note), QList<Annotation*>({note}));

    // A note with text is put away and painted in its place.
    CanvasFixture g;
    g.canvas->setState(LayerManager::Text);
    g.drag({100, 100}, {300, 200});
    auto* kept = static_cast<NoteAnnotation*>(g.items(Annotation::Kind::Note).last());
    QTest::keyClicks(kept->box()->edit(), "kept");
    g.canvas->closeNotes();
    QVERIFY(kept->box()->isHidden());
    QCOMPARE(g.canvas->history()->undoCount(), 1);
    // The editor is hidden by now, so this yellow is the canvas's own painting, read below the
    // text.
    QCOMPARE(g.screen().pixelColor(200, 180), QColor(Qt::yellow));
    // A press on it with the note tool opens it again, with no new note.
    g.drag({200, 180}, {200, 180});
    QVERIFY(!kept->box()->isHidden());
    QCOMPARE(g.items(Annotation::Kind::Note).size(), 1);
}

// Many moves, deletes and undos over overlapping annotations of every kind: the picture the
// canvas keeps, part by part, is the picture of all of them painted afresh.
void TestAnnotations::pictureStaysExactOverManyChanges()
{
    CanvasFixture f;
    const LayerManager::State tools[] = {LayerManager::Pen, LayerManager::Line, LayerManager::Shape,
                                         LayerManager::Text};
    // Neighbours start 37 apart but are 180 wide, so each overlaps the next few. The tools take
    // turns, giving four annotations of each kind, and the last one ends at x 775, still on the
    // canvas.
    for (int i = 0; i < 16; ++i) {
        const QPoint at(40 + 37 * i, 60 + 23 * (i % 7));
        draw(f, tools[i % 4], at, at + QPoint(180, 120));
    }
    f.canvas->setState(LayerManager::Select);
    for (int i = 0; i < 10; ++i) {
        // Steps of 5 modulo 16 pick 0, 5, 10, 15, 4, 9 and so on, ten different annotations spread
        // through the drawing order.
        Annotation* item = f.canvas->annotations()->items().at((i * 5) % 16);
        f.canvas->annotations()->setPoints(item,
                                           item->points().translated(13 * i - 50, 9 * i - 30));
        // Undoes the changes at i = 0, 3, 6 and 9, so old places are both left and returned to.
        if (i % 3 == 0)
            f.canvas->undo();
    }
    const QImage kept = f.result();
    QImage fresh =
        CanvasFixture::whiteScreen().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The block ends the painter before the image is converted and replaced; an image must not
        // be swapped while it is painted on.
        QPainter painter(&fresh);
        f.canvas->annotations()->paintAll(&painter);
    }
    fresh = fresh.convertToFormat(kept.format());
    int differ = 0;
    QPoint where;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            if (kept.pixel(x, y) != fresh.pixel(x, y)) {
                // Counts all differing pixels but remembers only the last, as an example for the
                // message.
                ++differ;
                where = QPoint(x, y);
            }
    QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels differ, e.g. %2,%3 %4 %5")
                                         .arg(differ)
                                         .arg(where.x())
                                         .arg(where.y())
                                         .arg(QColor(kept.pixel(where)).name(),
                                              QColor(fresh.pixel(where)).name())));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAnnotations)
#include "tst_annotations.moc"
