// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "kerbotextbox.h"
#include "kplaintextedit.h"
#include "noteannotation.h"
#include "textlayer.h"
#include "undoredo.h"

#include <QPushButton>

// Creates notes by dragging on the canvas, then moves, resizes, types into and closes them as a
// user would, checking the widgets, the history and the pictures. A note is both a live widget and
// an annotation, and the tests follow it between the two: undo hides the widget without destroying
// it, and redo brings back the same object. Mouse events for an existing note go to the widget
// under the point, not to the canvas.
class TestTextLayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void creationDragSetsTheSize_data();
    void creationDragSetsTheSize();
    void creationDragNeverGoesBelowFifteen();
    void creationIsOneStep();
    void pressOnTheCornerResizesElsewhereMoves_data();
    void pressOnTheCornerResizesElsewhereMoves();
    void clickOnANoteIsNoStep();
    void resizedNoteKeepsItsSizeWhileTyping();
    void closeButtonDeletesAndUndoBringsItBack();
    void typingIsNotAStep();
    void finalPictureHoldsTheShownNotesOverEverything();

private:
    // The notes on the picture, in drawing order.
    static QList<KerboTextBox*> notes(CanvasFixture& f)
    {
        QList<KerboTextBox*> boxes;
        // The cast relies on items() giving only annotations of the kind asked for.
        for (Annotation* a : f.items(Annotation::Kind::Note))
            boxes.append(static_cast<NoteAnnotation*>(a)->box());
        return boxes;
    }
    // Leaves the text tool chosen. The new note is the last in drawing order, and last() needs a
    // list that is not empty, so the drag must have made one.
    static KerboTextBox* createNote(CanvasFixture& f, QPoint at, QPoint to)
    {
        f.canvas->setState(LayerManager::Text);
        f.drag(at, to);
        return notes(f).last();
    }
    // Sends the mouse to the widget a user would hit at `p` (note coordinates): the text area
    // over most of the note, which leaves the mouse to the note.
    static void noteMouse(KerboTextBox* note, QEvent::Type type, QPoint p)
    {
        // childAt() gives null where no child lies, such as at -100,-100 outside the note, and the
        // note itself then gets the event. The point is turned into the target's own coordinates.
        QWidget* target = note->childAt(p) ? note->childAt(p) : note;
        CanvasFixture::mouse(target, type, target->mapFrom(note, p));
    }
    // Both points are in the note's coordinates, and the widget to hit is looked up again for each
    // event.
    static void dragNote(KerboTextBox* note, QPoint from, QPoint to)
    {
        noteMouse(note, QEvent::MouseButtonPress, from);
        noteMouse(note, QEvent::MouseMove, to);
        noteMouse(note, QEvent::MouseButtonRelease, to);
    }
};

void TestTextLayer::creationDragSetsTheSize_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("size");
    QTest::newRow("click") << QPoint(200, 150) << QSize(100, 100);
    // The drag starts at 200,150, so this one spans 300 by 50, and the height is raised to the 100
    // a finished note has at least.
    QTest::newRow("wide") << QPoint(500, 200) << QSize(300, 100);
    QTest::newRow("large") << QPoint(450, 400) << QSize(250, 250);
    // A drag backwards gives negative lengths, which end as 100 by 100. The note stays with its
    // top left corner at the press and does not grow towards the mouse.
    QTest::newRow("up and left") << QPoint(100, 100) << QSize(100, 100);
}

void TestTextLayer::creationDragSetsTheSize()
{
    QFETCH(QPoint, to);
    QFETCH(QSize, size);
    CanvasFixture f;
    KerboTextBox* note = createNote(f, {200, 150}, to);
    QCOMPARE(note->pos(), QPoint(200, 150));
    QCOMPARE(note->size(), size);
    QCOMPARE(note->edit()->size(), size);
    QVERIFY(note->isVisible());
    // The close button sits centred on the note's top-right corner.
    QCOMPARE(note->closeButton()->geometry(), QRect(200 + size.width() - 16, 150 - 16, 31, 31));
    // The button's place is given in the canvas's coordinates, not the note's, so it has to be
    // shown, hidden and moved along with the note.
    QVERIFY(note->closeButton()->isVisible());
}

void TestTextLayer::creationDragNeverGoesBelowFifteen()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Text);
    CanvasFixture::press(f.canvas.get(), {300, 300});
    // The mouse is now 50 left of and 100 above the press, so both sides stop at fifteen. The next
    // move, 40 right and 5 down, frees the width but not the height.
    CanvasFixture::move(f.canvas.get(), {250, 200});
    auto* note = f.canvas->findChild<KerboTextBox*>();
    QCOMPARE(note->size(), QSize(15, 15));
    CanvasFixture::move(f.canvas.get(), {340, 305});
    QCOMPARE(note->size(), QSize(40, 15));
    CanvasFixture::release(f.canvas.get(), {340, 305});
    // The release applies the larger limit: 40 by 15 becomes 100 by 100. Fifteen holds only while
    // the drag is under way.
    QCOMPARE(note->size(), QSize(100, 100));
}

void TestTextLayer::creationIsOneStep()
{
    CanvasFixture f;
    KerboTextBox* note = createNote(f, {100, 100}, {300, 300});
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    f.canvas->undo();
    // The widget is hidden but must stay alive, as the redo below has to bring back this very
    // pointer.
    QVERIFY(note->isHidden());
    QVERIFY(note->closeButton()->isHidden());
    QVERIFY(notes(f).isEmpty());
    QCOMPARE(f.result().pixelColor(200, 200), QColor(Qt::white));
    // Back, put away: painted in its place among the annotations.
    f.canvas->redo();
    QCOMPARE(notes(f), QList<KerboTextBox*>({note}));
    QVERIFY(note->isHidden());
    QCOMPARE(f.screen().pixelColor(200, 200), QColor(Qt::yellow));
    QCOMPARE(f.result().pixelColor(200, 200), QColor(Qt::yellow));
}

void TestTextLayer::pressOnTheCornerResizesElsewhereMoves_data()
{
    // The press and its target are in the note's coordinates; the position and size expected are
    // on the canvas.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    // A 200 by 100 note at 100,100.
    QTest::newRow("middle moves") << QPoint(100, 50) << QPoint(130, 90) << QPoint(130, 140)
                                  << QSize(200, 100);
    QTest::newRow("top left moves")
        << QPoint(3, 3) << QPoint(13, 23) << QPoint(110, 120) << QSize(200, 100);
    // The resize corner is the last eleven pixels each way: 188,88 is just outside it, while
    // 189,89 in the next row is its first pixel.
    QTest::newRow("just off the corner moves")
        << QPoint(188, 88) << QPoint(198, 98) << QPoint(110, 110) << QSize(200, 100);
    QTest::newRow("corner's outer pixel resizes")
        << QPoint(189, 89) << QPoint(219, 119) << QPoint(100, 100) << QSize(230, 130);
    // The size changes by the distance the mouse travels, here -50 and -30, so it does not matter
    // where in the corner the press falls.
    QTest::newRow("last pixel resizes")
        << QPoint(199, 99) << QPoint(149, 69) << QPoint(100, 100) << QSize(150, 70);
    // A travel of -295 and -195 would turn the size negative; the top left corner stays put and
    // both sides stop at fifteen.
    QTest::newRow("resize stops at fifteen")
        << QPoint(195, 95) << QPoint(-100, -100) << QPoint(100, 100) << QSize(15, 15);
}

void TestTextLayer::pressOnTheCornerResizesElsewhereMoves()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    CanvasFixture f;
    KerboTextBox* note = createNote(f, {100, 100}, {300, 200});
    // A note still answers the mouse while another tool is chosen, and no stroke is drawn by it.
    f.canvas->setState(LayerManager::Pen);
    dragNote(note, press, to);
    QCOMPARE(note->pos(), pos);
    QCOMPARE(note->size(), size);
    // For the note as created the button starts at 284,84 and is 31 pixels wide and high, which
    // puts its centre at 299,99.
    QCOMPARE(note->closeButton()->geometry().center(),
             QPoint(pos.x() + size.width() - 1, pos.y() - 1));
    // One step for the creation and one for the whole drag.
    QCOMPARE(f.canvas->history()->undoCount(), 2);

    f.canvas->undo();
    QCOMPARE(note->pos(), QPoint(100, 100));
    QCOMPARE(note->size(), QSize(200, 100));
    QCOMPARE(note->closeButton()->geometry().center(), QPoint(299, 99));
    f.canvas->redo();
    QCOMPARE(note->pos(), pos);
    QCOMPARE(note->size(), size);
}

void TestTextLayer::clickOnANoteIsNoStep()
{
    CanvasFixture f;
    KerboTextBox* note = createNote(f, {100, 100}, {300, 200});
    // The first point would move the note, the second lies in its resize corner. Without a move in
    // between neither changes anything, so neither is recorded.
    for (const QPoint& at : {QPoint(50, 50), QPoint(195, 95)}) {
        noteMouse(note, QEvent::MouseButtonPress, at);
        noteMouse(note, QEvent::MouseButtonRelease, at);
    }
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    QCOMPARE(note->geometry(), QRect(100, 100, 200, 100));
}

void TestTextLayer::resizedNoteKeepsItsSizeWhileTyping()
{
    CanvasFixture f;
    KerboTextBox* note = createNote(f, {100, 100}, {300, 200});
    // The height of 50 is below the 100 given at creation: a later resize is bound only by the
    // limit of fifteen.
    dragNote(note, {199, 99}, {149, 49});
    QCOMPARE(note->size(), QSize(150, 50));
    // Three lines are typed to show that the note does not grow or shrink to fit its text.
    QTest::keyClicks(note->edit(), "one");
    QTest::keyClick(note->edit(), Qt::Key_Return);
    QTest::keyClicks(note->edit(), "two");
    QTest::keyClick(note->edit(), Qt::Key_Return);
    QTest::keyClicks(note->edit(), "three");
    QCOMPARE(note->size(), QSize(150, 50));
}

void TestTextLayer::closeButtonDeletesAndUndoBringsItBack()
{
    CanvasFixture f;
    KerboTextBox* note = createNote(f, {100, 100}, {300, 200});
    // Closing is a step of its own, so the first undo brings the note back and leaves its creation
    // alone.
    note->closeButton()->click();
    QVERIFY(note->isHidden());
    QVERIFY(note->closeButton()->isHidden());
    QVERIFY(notes(f).isEmpty());
    QCOMPARE(f.result().pixelColor(200, 150), QColor(Qt::white));

    f.canvas->undo();
    QCOMPARE(notes(f), QList<KerboTextBox*>({note}));
    QCOMPARE(note->geometry(), QRect(100, 100, 200, 100));
    QCOMPARE(f.screen().pixelColor(200, 150), QColor(Qt::yellow));
    QCOMPARE(f.result().pixelColor(200, 150), QColor(Qt::yellow));

    f.canvas->redo();
    QVERIFY(note->isHidden());
    QCOMPARE(f.result().pixelColor(200, 150), QColor(Qt::white));
}

void TestTextLayer::typingIsNotAStep()
{
    CanvasFixture f;
    KerboTextBox* note = createNote(f, {100, 100}, {300, 200});
    QTest::keyClicks(note->edit(), "hello");
    QCOMPARE(note->edit()->toPlainText(), QStringLiteral("hello"));
    QCOMPARE(f.canvas->history()->undoCount(), 1);
    // With typing not recorded, this undo takes away the note itself. The text stays in the hidden
    // widget and is there again after the redo.
    f.canvas->undo();
    f.canvas->redo();
    QCOMPARE(note->edit()->toPlainText(), QStringLiteral("hello"));
}

void TestTextLayer::finalPictureHoldsTheShownNotesOverEverything()
{
    CanvasFixture f;
    // Drawn with the pen, the tool a new fixture starts with. The stroke runs under the note,
    // which covers columns 100 to 299, and comes out on both sides.
    f.drag({50, 150}, {400, 150});
    f.canvas->setState(LayerManager::Shape);
    f.drag({120, 120}, {180, 180});
    KerboTextBox* note = createNote(f, {100, 100}, {300, 200});
    QTest::keyClicks(note->edit(), "WWWWWWWW");

    const QImage result = f.result();
    QCOMPARE(result.pixelColor(250, 190), QColor(Qt::yellow));
    QCOMPARE(result.pixelColor(101, 101), QColor(0xFF, 0xC4, 0x00));
    // The pen stroke and the rectangle lie under the note, and show beside it.
    QCOMPARE(result.pixelColor(290, 150), QColor(Qt::yellow));
    QVERIFY(CanvasFixture::isRed(result.pixelColor(350, 150)));
    // Some dark text, and no close button over the corner.
    bool dark = false;
    // One dark pixel is enough, so the check does not depend on the exact shape of the letters.
    // The search keeps four pixels away from the note's edges.
    for (int x = 104; x < 296 && !dark; ++x) {
        for (int y = 104; y < 140 && !dark; ++y) {
            dark = result.pixelColor(x, y).lightness() < 100;
        }
    }
    QVERIFY(dark);
    // The close button would cover columns 284 to 314 and rows 84 to 114, so white at this point
    // shows that it was left out.
    QCOMPARE(result.pixelColor(300, 90), QColor(Qt::white));

    // Taking the picture leaves the editor as it was: the note can move without a trace.
    dragNote(note, {50, 50}, {50, 350});
    // The note has gone down by 300, from rows 100 to 199 to rows 400 to 499. The place checked
    // first is therefore bare, and 250,490 is the same spot of the note as before.
    const QImage moved = f.result();
    QCOMPARE(moved.pixelColor(250, 190), QColor(Qt::white));
    QCOMPARE(moved.pixelColor(250, 490), QColor(Qt::yellow));
}

QTEST_MAIN(TestTextLayer)
#include "tst_textlayer.moc"
