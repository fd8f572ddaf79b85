// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorprobe.h"

#include "annotationlist.h"
#include "backgroundlayer.h"
#include "cropoperation.h"
#include "globalkeys.h"
#include "kerbotextbox.h"
#include "kplaintextedit.h"
#include "noteannotation.h"
#include "platform.h"

#include <QApplication>
#include <QBackingStore>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <memory>

// The editor driven as a user drives it, over a white screen: tray entries, hot keys, tool
// buttons, keys on the canvas and the mouse on whatever widget lies under it. Each case is a
// way the user got stuck or lost what they drew.
// A desktop whose screen is white, so that what the editor paints stands out.
class WhiteScreen : public Platform
{
public:
    void grabScreen(QScreen* screen, QObject*, Ready ready) override
    {
        QPixmap white(screen->geometry().size());
        white.fill(Qt::white);
        ready({white, QString(), false});
    }
};

class TestEditorKeepsWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cropCanAlwaysBeRedone_data();
    void cropCanAlwaysBeRedone();
    void notesKeepWhatWasWritten_data();
    void notesKeepWhatWasWritten();
    void strokesShowAsDrawn_data();
    void strokesShowAsDrawn();

private:
    void run(const QStringList& steps);
    void mouse(QEvent::Type type, QPoint pos, Qt::KeyboardModifiers modifiers = {});
    EditorProbe probe() const { return EditorProbe(m_window.get()); }
    // Whether the note is on the picture.
    bool listed(const KerboTextBox* note) const;
    KerboTextBox* lastNote() const;
    // What the editor window shows, as painted so far: the offscreen display keeps it in the
    // window's backing store, which nothing repaints behind the test's back.
    QImage painted() const;
    static QSize screenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

    std::unique_ptr<MainWindow> m_window;
    // The widget that took the last press: it keeps the mouse until the release, as on a
    // real display.
    QPointer<QWidget> m_grabber;
};

void TestEditorKeepsWork::initTestCase()
{
    Q_INIT_RESOURCE(kerbo);
}

void TestEditorKeepsWork::init()
{
    Platform::setInstanceForTesting(std::make_unique<WhiteScreen>());
    m_window = std::make_unique<MainWindow>();
    // Nothing but the editor: the first-run settings dialog would hold back the hot keys.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != m_window.get())
            widget->hide();
}

void TestEditorKeepsWork::cleanup()
{
    m_window.reset();
    Platform::setInstanceForTesting(nullptr);
}

void TestEditorKeepsWork::mouse(QEvent::Type type, QPoint pos, Qt::KeyboardModifiers modifiers)
{
    QWidget* central = m_window->centralWidget();
    QWidget* target = m_grabber;
    if (!target) {
        target = central->childAt(pos);
        if (!target)
            target = central;
    }
    Qt::MouseButton button = Qt::LeftButton;
    Qt::MouseButtons buttons = Qt::LeftButton;
    if (type == QEvent::MouseMove) {
        button = Qt::NoButton;
        buttons = m_grabber ? Qt::LeftButton : Qt::NoButton;
    } else if (type == QEvent::MouseButtonRelease) {
        buttons = Qt::NoButton;
    }
    const QPointF local = target->mapFrom(central, QPointF(pos));
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
    if (type == QEvent::MouseButtonPress)
        m_grabber = target;
    else if (type == QEvent::MouseButtonRelease)
        m_grabber = nullptr;
}

KerboTextBox* TestEditorKeepsWork::lastNote() const
{
    const QList<KerboTextBox*> notes = probe().canvas()->findChildren<KerboTextBox*>();
    return notes.isEmpty() ? nullptr : notes.last();
}

bool TestEditorKeepsWork::listed(const KerboTextBox* note) const
{
    for (Annotation* a : probe().canvas()->annotations()->items())
        if (a->kind() == Annotation::Kind::Note && static_cast<NoteAnnotation*>(a)->box() == note)
            return true;
    return false;
}

QImage TestEditorKeepsWork::painted() const
{
    QBackingStore* store = m_window->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    return static_cast<const QImage*>(device)->copy();
}

static QPoint pointAt(const QStringList& words, int i)
{
    return QPoint(words.value(i).toInt(), words.value(i + 1).toInt());
}

// Steps, one a string: captures ("screen", "region", "window x y w h"), buttons by what they
// do ("pen", "crop", "cancel", "panel", ...), keys on the canvas ("ctrl+z"), and the mouse in
// screen coordinates ("press x y", "shift-press x y", "move x y", "release x y", "click x y",
// "drag x1 y1 x2 y2"), typing into the newest note ("type text", a | for Return) and the
// resize corner of the newest note dragged to a point ("grip-to x y").
void TestEditorKeepsWork::run(const QStringList& steps)
{
    static const QHash<QString, QString> buttons = {
        {"pen", "penBtn"},   {"line", "lineBtn"}, {"shape", "shapeBtn"},
        {"text", "textBtn"}, {"crop", "cropBtn"}, {"cancel", "cropCancelBtn"},
        {"undo", "undoBtn"}, {"redo", "redoBtn"}};
    static const QHash<QString, Qt::Key> keys = {{"ctrl+z", Qt::Key_Z}, {"ctrl+y", Qt::Key_Y},
                                                 {"ctrl+d", Qt::Key_D}, {"ctrl+t", Qt::Key_T},
                                                 {"ctrl+a", Qt::Key_A}, {"ctrl+r", Qt::Key_R}};
    const EditorProbe editor = probe();
    for (const QString& step : steps) {
        const QStringList words = step.split(' ');
        const QString& verb = words.first();
        if (verb == "screen") {
            editor.captureScreen();
            // The first full paint of the editor, before anything is drawn.
            QTRY_COMPARE(painted().pixel(5, screenSize().height() - 5), qRgb(255, 255, 255));
        } else if (verb == "region") {
            editor.captureRegion();
        } else if (verb == "window") {
            // Ctrl+Win+W from another program. The offscreen desktop has no window in front,
            // so the step puts the given frame in force, as the capture does with a real one.
            m_window->hide();
            QTRY_VERIFY(!m_window->isActiveWindow());
            QVERIFY(QMetaObject::invokeMethod(
                m_window.get(), "globalKey_pressed",
                Q_ARG(quint32, GlobalKeys::nativeKeycode(Qt::Key_W)),
                Q_ARG(quint32, GlobalKeys::nativeModifiers(Qt::ControlModifier) |
                                   GlobalKeys::nativeModifiers(Qt::MetaModifier))));
            QVERIFY(m_window->isVisible());
            editor.canvas()->setCropRect(
                QRect(pointAt(words, 1), QSize(words.value(3).toInt(), words.value(4).toInt())));
        } else if (verb == "panel") {
            editor.clickPanel();
        } else if (buttons.contains(verb)) {
            editor.click(buttons.value(verb));
        } else if (keys.contains(verb)) {
            QTest::keyClick(editor.canvas(), keys.value(verb), Qt::ControlModifier);
        } else if (verb == "shift-press") {
            mouse(QEvent::MouseButtonPress, pointAt(words, 1), Qt::ShiftModifier);
        } else if (verb == "press") {
            mouse(QEvent::MouseButtonPress, pointAt(words, 1));
        } else if (verb == "move") {
            mouse(QEvent::MouseMove, pointAt(words, 1));
        } else if (verb == "release") {
            mouse(QEvent::MouseButtonRelease, pointAt(words, 1));
        } else if (verb == "click") {
            mouse(QEvent::MouseButtonPress, pointAt(words, 1));
            mouse(QEvent::MouseButtonRelease, pointAt(words, 1));
        } else if (verb == "drag") {
            const QPoint from = pointAt(words, 1);
            const QPoint to = pointAt(words, 3);
            mouse(QEvent::MouseButtonPress, from);
            mouse(QEvent::MouseMove, (from + to) / 2);
            mouse(QEvent::MouseMove, to);
            mouse(QEvent::MouseButtonRelease, to);
        } else if (verb == "type") {
            const QStringList lines = step.mid(5).split('|');
            for (int i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(lastNote()->edit(), Qt::Key_Return);
                QTest::keyClicks(lastNote()->edit(), lines[i]);
            }
        } else if (verb == "grip-to") {
            mouse(QEvent::MouseButtonPress, lastNote()->geometry().bottomRight());
            mouse(QEvent::MouseMove, pointAt(words, 1));
            mouse(QEvent::MouseButtonRelease, pointAt(words, 1));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

void TestEditorKeepsWork::cropCanAlwaysBeRedone_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("result");
    QTest::addColumn<bool>("cancelShown");

    const QSize screen = screenSize();
    const int w = screen.width();
    const int h = screen.height();
    // A press inside moves the rectangle only as far as the canvas goes; pressed again, it
    // moves back.
    const QString toTheCorner = QString("drag 150 150 %1 %2").arg(w - 10).arg(h - 10);
    QTest::newRow("move stops at the edge")
        << QStringList{"region", "drag 100 100 300 200", toTheCorner}
        << QRect(w - 200, h - 100, 200, 100) << QSize(198, 98) << true;
    QTest::newRow("moved to the edge, still pressed")
        << QStringList{"region", "drag 100 100 300 200", toTheCorner,
                       QString("drag %1 %2 %3 %4")
                           .arg(w - 150)
                           .arg(h - 50)
                           .arg(w - 500)
                           .arg(h - 300)}
        << QRect(w - 550, h - 350, 200, 100) << QSize(198, 98) << true;
    QTest::newRow("cancel then crop starts afresh")
        << QStringList{"region", "drag 100 100 300 200", "cancel", "crop", "drag 400 300 500 400"}
        << QRect(400, 300, 100, 100) << QSize(98, 98) << true;
    QTest::newRow("cancelled crop is gone")
        << QStringList{"region", "drag 100 100 300 200", "cancel", "crop"} << QRect() << QSize(0, 0)
        << true;
    QTest::newRow("a click chooses nothing")
        << QStringList{"region", "click 200 200"} << QRect() << QSize(0, 0) << true;
    QTest::newRow("a drag after a click")
        << QStringList{"region", "click 200 200", "drag 300 300 400 400"}
        << QRect(300, 300, 100, 100) << QSize(98, 98) << true;
    QTest::newRow("rectangle at the corner moves")
        << QStringList{"region", "drag 0 0 200 150", "drag 50 50 100 100"}
        << QRect(50, 50, 200, 150) << QSize(198, 148) << true;
    QTest::newRow("window at the corner is a crop")
        << QStringList{"window 0 0 300 200", "crop", "drag 100 100 150 150"}
        << QRect(50, 50, 300, 200) << QSize(298, 198) << true;
    QTest::newRow("window capture on a folded panel")
        << QStringList{"screen", "panel", "window 100 100 300 200"} << QRect(100, 100, 300, 200)
        << QSize(298, 198) << false;
    // A region capture asked for while the editor is open leaves the window's crop as it is.
    QTest::newRow("region while a window capture is open on a folded panel")
        << QStringList{"screen", "panel", "window 100 100 300 200", "region"}
        << QRect(100, 100, 300, 200) << QSize(298, 198) << false;
}

void TestEditorKeepsWork::cropCanAlwaysBeRedone()
{
    QFETCH(QStringList, steps);
    QFETCH(QRect, rect);
    QFETCH(QSize, result);
    QFETCH(bool, cancelShown);

    run(steps);
    const EditorProbe editor = probe();
    QCOMPARE(editor.canvas()->cropOperation()->rect(), rect);
    QVERIFY(editor.cropInForce());
    QCOMPARE(editor.button("cropCancelBtn")->isVisible(), cancelShown);
    QCOMPARE(editor.canvas()->resultPixmap().size(), result);
}

void TestEditorKeepsWork::notesKeepWhatWasWritten_data()
{
    QTest::addColumn<QStringList>("steps");
    // The newest note; a null rectangle: as tall as its text needs.
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("undo");
    QTest::addColumn<int>("redo");
    // Its first and last lines show on screen and in the picture.
    QTest::addColumn<bool>("allText");
    // Its resize corner shows a grip on screen, and not in the picture.
    QTest::addColumn<bool>("grip");

    const QSize screen = screenSize();
    const int w = screen.width();
    const int h = screen.height();
    const QString create = "drag 100 100 300 200";
    const QRect created(100, 100, 200, 100);
    QTest::newRow("undo while moving it")
        << QStringList{"screen",       "text",   create,           "press 150 150",
                       "move 200 250", "ctrl+z", "release 200 250"}
        << created << true << 1 << 1 << false << false;
    QTest::newRow("redo after an undo while moving it")
        << QStringList{"screen",          "text",         create,
                       "press 150 150",   "move 200 250", "ctrl+z",
                       "release 200 250", "ctrl+y"}
        << QRect(150, 200, 200, 100) << true << 2 << 0 << false << false;
    QTest::newRow("undo while resizing it")
        << QStringList{"screen",       "text",   create,           "press 299 199",
                       "move 349 249", "ctrl+z", "release 349 249"}
        << created << true << 1 << 1 << false << false;
    QTest::newRow("tool change while moving it, then undo")
        << QStringList{"screen",       "text",   create,   "press 150 150",
                       "move 200 250", "ctrl+d", "ctrl+z", "release 200 250"}
        << created << true << 1 << 1 << false << false;
    // Put away when the pen took over, the note opens again under the note tool's click.
    QTest::newRow("a click to type keeps the redo")
        << QStringList{"screen", "text", create,         "pen", "drag 400 400 500 450",
                       "ctrl+z", "text", "click 150 150"}
        << created << true << 1 << 1 << false << false;
    QTest::newRow("grows with its text")
        << QStringList{"screen", "text", "click 100 100", "type WWW||||||||WWW"} << QRect() << true
        << 1 << 0 << true << false;
    QTest::newRow("grows down to the bottom edge only")
        << QStringList{"screen", "text", QString("click 100 %1").arg(h - 150),
                       "type W||||||||||||||||W"}
        << QRect(100, h - 150, 100, 150) << true << 1 << 0 << false << false;
    QTest::newRow("opened at the bottom-right corner")
        << QStringList{"screen", "text", QString("click %1 %2").arg(w - 20).arg(h - 20)}
        << QRect(w - 115, h - 100, 100, 100) << true << 1 << 0 << false << false;
    QTest::newRow("opened at the top edge")
        << QStringList{"screen", "text", "click 20 5"} << QRect(20, 16, 100, 100) << true << 1 << 0
        << false << false;
    QTest::newRow("resize corner")
        << QStringList{"screen", "text", create} << created << true << 1 << 0 << false << true;
}

// Whether some pixel of `area` is darker than the note's colours, as text is.
static bool hasText(const QImage& picture, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixelColor(x, y).lightness() < 100)
                return true;
    return false;
}

void TestEditorKeepsWork::notesKeepWhatWasWritten()
{
    QFETCH(QStringList, steps);
    QFETCH(QRect, rect);
    QFETCH(bool, shown);
    QFETCH(int, undo);
    QFETCH(int, redo);
    QFETCH(bool, allText);
    QFETCH(bool, grip);

    run(steps);
    KerboTextBox* note = lastNote();
    QVERIFY(note);
    if (!rect.isNull())
        QCOMPARE(note->geometry(), rect);
    // Open or put away, a note on the picture shows where it lies.
    QCOMPARE(listed(note), shown);
    if (shown)
        QCOMPARE(probe().canvas()->grab().toImage().pixelColor(note->geometry().center()),
                 QColor(Qt::yellow));
    const UndoRedo* history = probe().canvas()->history();
    QCOMPARE(history->undoCount(), undo);
    QCOMPARE(history->redoCount(), redo);

    const QRect at = note->geometry();
    const QImage onScreen = probe().canvas()->grab().toImage();
    const QImage picture = probe().canvas()->resultPixmap().toImage();
    if (allText) {
        QVERIFY(at.height() > 100);
        QCOMPARE(note->edit()->verticalScrollBar()->maximum(), 0);
        const QRect firstLine(at.left() + 4, at.top() + 4, at.width() - 8, 30);
        const QRect lastLine = firstLine.translated(0, at.height() - 38);
        for (const QImage& image : {onScreen, picture}) {
            QVERIFY(hasText(image, firstLine));
            QVERIFY(hasText(image, lastLine));
        }
    }
    if (grip) {
        // Inside the border, the corner's pixels take the border's colour on screen only.
        const QRect corner(at.right() - 10, at.bottom() - 10, 8, 8);
        const auto amber = [&corner](const QImage& image) {
            int count = 0;
            for (int y = corner.top(); y <= corner.bottom(); ++y)
                for (int x = corner.left(); x <= corner.right(); ++x)
                    count +=
                        image.pixelColor(x, y).blue() < 100 && image.pixelColor(x, y).green() < 230;
            return count;
        };
        QVERIFY(amber(onScreen) >= 6);
        QCOMPARE(amber(picture), 0);
    }
}

void TestEditorKeepsWork::strokesShowAsDrawn_data()
{
    QTest::addColumn<QStringList>("steps");
    // Red on screen and in the picture, and clear in both.
    QTest::addColumn<QList<QPoint>>("red");
    QTest::addColumn<QList<QPoint>>("clear");
    QTest::addColumn<int>("undo");
    QTest::addColumn<int>("redo");

    const int w = screenSize().width();
    // With Shift the stroke stays on the row of the press, wherever the mouse goes.
    const QStringList band = {"screen", "shift-press 100 200", "move 200 260", "move 300 320",
                              "release 300 320"};
    const QList<QPoint> onTheRow = {{150, 200}, {250, 200}};
    QTest::newRow("band after an undo of a later stroke")
        << band + QStringList{"drag 400 400 500 450", "ctrl+z"} << onTheRow
        << QList<QPoint>{{200, 260}, {450, 425}} << 1 << 1;
    QTest::newRow("band after its own undo and redo")
        << band + QStringList{"ctrl+z", "ctrl+y"} << onTheRow << QList<QPoint>{{200, 260}} << 1
        << 0;
    // The first move takes the row; the band keeps to it however far the mouse then goes.
    QTest::newRow("band far above the mouse")
        << QStringList{"screen",       "shift-press 100 200", "move 115 204",
                       "move 130 350", "move 160 360",        "release 160 360"}
        << QList<QPoint>{{115, 200}, {145, 200}} << QList<QPoint>{{145, 355}} << 1 << 0;
    QTest::newRow("fast flick") << QStringList{"screen", "press 100 300",
                                               QString("move %1 300").arg(w - 100),
                                               QString("release %1 300").arg(w - 100)}
                                << QList<QPoint>{{300, 300}, {w - 150, 300}} << QList<QPoint>{} << 1
                                << 0;
}

void TestEditorKeepsWork::strokesShowAsDrawn()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<QPoint>, red);
    QFETCH(QList<QPoint>, clear);
    QFETCH(int, undo);
    QFETCH(int, redo);

    run(steps);
    const QImage onScreen = painted();
    QVERIFY(!onScreen.isNull());
    const QImage picture = probe().canvas()->resultPixmap().toImage();
    for (const auto& [image, which] : {std::pair(onScreen, QString("on screen")),
                                       std::pair(picture, QString("in the picture"))}) {
        for (const QPoint& p : red)
            QVERIFY2(image.pixel(p) == qRgb(255, 0, 0),
                     qPrintable(QString("%1,%2 %3").arg(p.x()).arg(p.y()).arg(which)));
        for (const QPoint& p : clear)
            QVERIFY2(image.pixel(p) == qRgb(255, 255, 255),
                     qPrintable(QString("%1,%2 %3").arg(p.x()).arg(p.y()).arg(which)));
    }
    QCOMPARE(probe().canvas()->history()->undoCount(), undo);
    QCOMPARE(probe().canvas()->history()->redoCount(), redo);
}

QTEST_MAIN(TestEditorKeepsWork)
#include "tst_editorkeepswork.moc"
