// SPDX-License-Identifier: GPL-3.0-or-later
#include "../dialogs/fakebrowser.h"
#include "editorprobe.h"
#include "webbrowser.h"

#include "annotationlist.h"
#include "globalkeys.h"
#include "kerbotextbox.h"
#include "kplaintextedit.h"
#include "noteannotation.h"
#include "uploadhistory.h"

#include <kerboconfig.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

// Q_INIT_RESOURCE declares a function in the scope around it, so it must be expanded in a plain
// function outside any namespace. It makes the compiled-in :/images files available even when the
// linker would drop their registration, as can happen with a static library.
static void initKerboResources()
{
    Q_INIT_RESOURCE(kerbo);
}

// Stands in for the browser: records the addresses the program asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // In the order of the calls. The test compares the whole list, so an address opened twice
    // fails as well as a wrong one.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by its name, given as the string "open", and calls it with
    // a single QUrl. Renaming it or changing its parameter breaks the lookup at run time, not at
    // compile time.
    void open(const QUrl& url) { opened << url; }
};

// Tests one MainWindow inside this process, through EditorProbe, which reaches its tray, panel,
// buttons and canvas. QtTest runs the private slots in the order declared, with init() and
// cleanup() around each data row, so a test starts from a new window waiting in the tray. A slot
// ending in _data fills the table for the slot of the same name. Tests about annotations begin
// with drawTwoRectangles() and then compare the canvas's layers, annotations and history.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsInTheTrayOnly();
    void trayMenuListsItsEntriesInOrder();
    void recentUploadsCopyTheChosenAddress();
    void trayIconClickStartsNothing_data();
    void trayIconClickStartsNothing();
    void buttonsShowTheirPictureByMode_data();
    void buttonsShowTheirPictureByMode();
    void toolTipsAndTexts_data();
    void toolTipsAndTexts();

    void buttonsFollowTheTool_data();
    void buttonsFollowTheTool();
    void twoPanelClicksRestoreIt();

    void toolKeys_data();
    void toolKeys();
    void undoAndRedoRunOnceWhateverHasFocus_data();
    void undoAndRedoRunOnceWhateverHasFocus();
    void leavingTheEditorHidesItAndFlattens_data();
    void leavingTheEditorHidesItAndFlattens();
    void backToEditorKeepsTheWork();
    void cancelAsksBeforeDroppingAnnotations_data();
    void cancelAsksBeforeDroppingAnnotations();
    void keysInANoteAreTheTextsOrLeaveIt_data();
    void keysInANoteAreTheTextsOrLeaveIt();
    void heldEscapeLeavesOnceWhenLetGo();
    void escapeWithNothingChosenReturnsToTheTray();
    void captureWhileEditingKeepsTheEditor_data();
    void captureWhileEditingKeepsTheEditor();
    void onlyThePanelsHandleFoldsIt_data();
    void onlyThePanelsHandleFoldsIt();

    void closeRequestIsRefused();
    void helpOpensTheServiceHelpPage();
    void quitEndsTheProgramEvenWhileEditing();
    void languageChangeSetsTheTextsAgain();

private:
    // The probe is a temporary around the raw pointer; m_window stays the owner. A copy kept in a
    // test is valid until cleanup() destroys the window.
    EditorProbe probe() const { return EditorProbe(m_window.get()); }
    void drawTwoRectangles();

    // Null outside the span from init() to cleanup().
    std::unique_ptr<MainWindow> m_window;
};

// Two rectangles, two steps in the history.
static const QRect firstRect(100, 100, 80, 60);
// Well away from firstRect, which covers x 100 to 179 and y 100 to 159, so the second drag begins
// on empty picture and draws a new rectangle.
static const QRect secondRect(300, 250, 80, 60);

// Runs once, ahead of the first init(), so the pictures are registered before a MainWindow is
// built.
void TestMainWindow::initTestCase()
{
    initKerboResources();
}

// Runs again for each data row, so the tool, the history, the crop and the panel's position do not
// carry over from one row to the next.
void TestMainWindow::init()
{
    m_window = std::make_unique<MainWindow>();
}

// Runs after a failed test too. Without the reset, make_unique in the next init() would build the
// new window while the old one still existed.
void TestMainWindow::cleanup()
{
    m_window.reset();
}

void TestMainWindow::startsInTheTrayOnly()
{
    // Nothing has been captured yet: these checks see the window just as its constructor left it.
    QVERIFY(!m_window->isVisible());
    QVERIFY(probe().tray()->isVisible());
    QCOMPARE(probe().tray()->toolTip(), QString("Press Ctrl+Win+D to start"));
    // Drawn for each size a tray draws at, and scalable beyond them.
    const QIcon icon = probe().tray()->icon();
    for (int size : {16, 22, 24, 32, 48}) {
        // One format for both sides: comparing two QImages also compares their formats, and a
        // pixmap need not come back in the format the PNG was read in.
        const auto format = QImage::Format_ARGB32_Premultiplied;
        // arg() replaces both %1 markers, so 16 gives kerbo-icon16x16.png.
        const QImage drawn = QImage(QStringLiteral(":/images/kerbo-icon%1x%1.png").arg(size))
                                 .convertToFormat(format);
        QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(format), drawn);
    }
    // QIcon does not enlarge plain pixmaps: with 48 as the largest picture it would answer 48x48.
    // Getting 96x96 shows that the icon also holds a source that scales.
    QCOMPARE(icon.pixmap(QSize(96, 96)).size(), QSize(96, 96));
    // windowFlags() also carries the window type, so the two flags are masked out first; the
    // comparison then needs both of them set.
    QCOMPARE(m_window->windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
             Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The canvas covers the whole primary screen even before the first capture.
    QCOMPARE(probe().canvas()->size(), QGuiApplication::primaryScreen()->geometry().size());
}

// Separators become "--", so their place is compared along with the texts and their & mnemonics.
void TestMainWindow::trayMenuListsItsEntriesInOrder()
{
    QStringList texts;
    for (QAction* action : probe().trayMenu()->actions())
        texts << (action->isSeparator() ? QString("--") : action->text());
    // "Help" stands at index 4, where languageChangeSetsTheTextsAgain() reads it by position.
    // Moving an entry here means changing that index too.
    const QStringList expected = {"Capture screen Ctrl+Win+D",
                                  "Capture region Ctrl+Win+R",
                                  "Capture window Ctrl+Win+W",
                                  "Settings",
                                  "Help",
                                  "Recent uploads",
                                  "--",
                                  "&Quit"};
    QCOMPARE(texts, expected);
}

// Twelve uploads go in and the menu must show the newest ten, newest first, followed by a
// separator and the entry for the rest. The history is a single shared instance that outlives the
// window, so cleanup() does not empty it.
void TestMainWindow::recentUploadsCopyTheChosenAddress()
{
    UploadHistory* history = UploadHistory::instance();
    // A guard, because a failing QCOMPARE returns from the test at once. It removes whatever
    // entries() lists, not just the twelve added below.
    const auto forget = qScopeGuard([history] {
        for (const HistoryEntry& entry : history->entries())
            history->remove(entry.key);
    });
    // Fixed rather than the current time, with the uploads sixty seconds apart: number 11 is 660
    // seconds later than number 0, so their order is unambiguous.
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    // Twelve uploads, the newest without a title.
    for (int i = 0; i < 12; ++i) {
        UploadedScreenshot shot;
        shot.id = QStringLiteral("recent%1abcdefgh").arg(i);
        shot.url = QStringLiteral("http://127.0.0.1:1/s/") + shot.id;
        // The & in the title is deliberate: a menu reads a single & as a mnemonic, so "Shot & 10"
        // has to appear in the action's text as "Shot && 10". Number 11 gets an empty title.
        QVERIFY(history->add(shot, i == 11 ? QString() : QStringLiteral("Shot & %1").arg(i),
                             QImage(), QString(), start.addSecs(i * 60)));
    }
    QMenu* recent = probe().trayAction("Recent uploads")->menu();
    QVERIFY(recent);
    // Sent by hand, as QMenu sends it just before it shows, so that what is filled in at that
    // moment is there without a popup on the screen.
    emit recent->aboutToShow();
    QStringList texts;
    for (QAction* action : recent->actions())
        texts << (action->isSeparator() ? QString("--") : action->text());
    // Without a title, upload 11 is listed by its time, in local time and the locale's short
    // format, though it was added in UTC.
    QStringList expected = {
        QLocale().toString(start.addSecs(11 * 60).toLocalTime(), QLocale::ShortFormat)};
    // Numbers 10 down to 2 are nine entries, ten with the untitled one above them; uploads 1 and 0
    // drop off the list.
    for (int i = 10; i >= 2; --i)
        expected << QStringLiteral("Shot && %1").arg(i);
    expected << "--"
             << "All uploads...";
    QCOMPARE(texts, expected);

    // Index 0 is the untitled upload 11, so index 1 is upload 10. The clipboard must receive its
    // address, not its title.
    recent->actions().at(1)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("http://127.0.0.1:1/s/recent10abcdefgh"));
}

void TestMainWindow::trayIconClickStartsNothing_data()
{
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    // False rows check that the menu stays closed; in none of the four rows may the editor appear.
    QTest::addColumn<bool>("opensMenu");
    // A click, and the context-menu gesture of a tray that leaves the menu to the program
    // (swaybar calls the icon's Activate and ContextMenu), open the menu.
    QTest::newRow("click") << QSystemTrayIcon::Trigger << true;
    QTest::newRow("double click") << QSystemTrayIcon::DoubleClick << false;
    QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick << false;
    QTest::newRow("context") << QSystemTrayIcon::Context << true;
}

void TestMainWindow::trayIconClickStartsNothing()
{
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(bool, opensMenu);
    QMenu* menu = probe().trayMenu();
    // Emitted directly, so no tray host has to deliver a real click.
    emit probe().tray()->activated(reason);
    // Lets queued work run first, so that a window or menu opened through a posted event would be
    // seen by the checks below.
    QCoreApplication::processEvents();
    QVERIFY(!m_window->isVisible());
    QVERIFY(!probe().tray()->icon().isNull());
    QCOMPARE(menu->isVisible(), opensMenu);
    // Open already, it stays as it is.
    emit probe().tray()->activated(reason);
    // A second signal must neither close the menu like a toggle nor open it for the double and the
    // middle click.
    QCOMPARE(menu->isVisible(), opensMenu);
    // An open popup takes the mouse and keyboard input, so it is closed before the row ends.
    menu->hide();
}

void TestMainWindow::buttonsShowTheirPictureByMode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("normal");
    // Left empty for cancel crop, undo, redo and finish, which do not mark a current tool; the
    // test then skips the comparison for the disabled mode.
    QTest::addColumn<QString>("disabled");

    // A disabled tool button marks the current tool, so it must show the highlighted picture.
    QTest::newRow("pen") << "penBtn"
                         << "ui_drawing_button"
                         << "ui_drawing_button_hover";
    QTest::newRow("arrow") << "lineBtn"
                           << "ui_arrow_button"
                           << "ui_arrow_button_hover";
    QTest::newRow("rectangle") << "shapeBtn"
                               << "ui_rect_button"
                               << "ui_rect_button_hover";
    QTest::newRow("text") << "textBtn"
                          << "ui_text_button"
                          << "ui_text_button_hover";
    QTest::newRow("select") << "selectBtn"
                            << "ui_select_button"
                            << "ui_select_button_hover";
    QTest::newRow("crop") << "cropBtn"
                          << "ui_crop_button"
                          << "ui_crop_button_hover";
    QTest::newRow("cancel crop") << "cropCancelBtn"
                                 << "ui_crop_button_cancel"
                                 << "";
    QTest::newRow("undo") << "undoBtn"
                          << "ui_undo_button"
                          << "";
    QTest::newRow("redo") << "redoBtn"
                          << "ui_redo_button"
                          << "";
    QTest::newRow("finish") << "escButton"
                            << "ui_esc_button"
                            << "";
}

// Converted to the same format as the pictures taken from the buttons' icons, since images of
// different formats do not compare equal.
static QImage picture(const QString& name)
{
    return QImage(":/images/" + name + ".png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TestMainWindow::buttonsShowTheirPictureByMode()
{
    QFETCH(QString, name);
    QFETCH(QString, normal);
    QFETCH(QString, disabled);

    const QPushButton* button = probe().button(name);
    const QImage expected = picture(normal);
    // Asked for at the picture's own size, so no scaling changes the pixels and they can be
    // compared exactly.
    const QImage shown = button->icon()
                             .pixmap(expected.size(), QIcon::Normal)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, expected);
    if (!disabled.isEmpty()) {
        // When an icon has no picture of its own for the disabled mode, Qt makes a greyed one from
        // the normal picture. That would not equal the highlighted file, so this catches a
        // forgotten disabled picture.
        const QImage marked = button->icon()
                                  .pixmap(expected.size(), QIcon::Disabled)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(marked, picture(disabled));
    }
    QVERIFY(button->isFlat());
    // The current tool is marked by disabling its button, not by a checked state.
    QVERIFY(!button->isCheckable());
}

void TestMainWindow::toolTipsAndTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("pen") << "penBtn"
                         << "Pen (Ctrl+D)";
    QTest::newRow("arrow") << "lineBtn"
                           << "Arrow Line (Ctrl+A)";
    QTest::newRow("rectangle") << "shapeBtn"
                               << "Rectangle (Ctrl+R)";
    QTest::newRow("select")
        << "selectBtn"
        << "Select and move (Ctrl+M); the right mouse button moves with any tool";
    QTest::newRow("text") << "textBtn"
                          << "Text (Ctrl+T)";
    QTest::newRow("crop") << "cropBtn"
                          << "Crop";
    QTest::newRow("cancel crop") << "cropCancelBtn"
                                 << "Cancel Crop";
    QTest::newRow("undo") << "undoBtn"
                          << "Undo Ctrl+Z";
    QTest::newRow("redo") << "redoBtn"
                          << "Redo Ctrl+Y";
    // The finish button is expected to have no tool tip at all.
    QTest::newRow("finish") << "escButton"
                            << "";
}

void TestMainWindow::toolTipsAndTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QCOMPARE(probe().button(name)->toolTip(), toolTip);
    // The buttons and the panel show pictures alone; a text would be drawn as well as the picture.
    QVERIFY(probe().button(name)->text().isEmpty());
    QVERIFY(probe().panel()->text().isEmpty());
}

// Steps a user takes in the editor, one word each.
static void runSteps(const EditorProbe& editor, const QStringList& steps)
{
    // "cancel" here means the button that cancels the crop, not the Cancel of the upload dialog.
    // Words for captures, the panel and the drag are not in this table and are handled in the
    // chain below.
    static const QHash<QString, QString> buttons = {
        {"pen", "penBtn"},   {"line", "lineBtn"}, {"shape", "shapeBtn"},
        {"text", "textBtn"}, {"crop", "cropBtn"}, {"cancel", "cropCancelBtn"},
        {"undo", "undoBtn"}, {"redo", "redoBtn"}, {"select", "selectBtn"}};
    // A word that is neither a special step nor in the table ends the program through qFatal, so a
    // misspelt data row cannot pass as a step that did nothing.
    for (const QString& step : steps) {
        if (step == "screen")
            editor.captureScreen();
        else if (step == "region")
            editor.captureRegion();
        else if (step == "panel")
            editor.clickPanel();
        else if (step == "drag")
            editor.drag(QPoint(50, 60), QPoint(400, 300));
        else if (buttons.contains(step))
            editor.click(buttons.value(step));
        else
            qFatal("unknown step %s", qPrintable(step));
    }
}

void TestMainWindow::buttonsFollowTheTool_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("state");
    // Separate from the state, because a crop outlives its tool: after region, drag, line the
    // state is Line while the crop is still in force.
    QTest::addColumn<bool>("cropInForce");

    QTest::newRow("screen capture")
        << QStringList{"screen"} << "penBtn" << int(LayerManager::Pen) << false;
    QTest::newRow("region capture")
        << QStringList{"region"} << "cropBtn" << int(LayerManager::Crop) << true;
    QTest::newRow("arrow") << QStringList{"screen", "line"} << "lineBtn" << int(LayerManager::Line)
                           << false;
    QTest::newRow("rectangle") << QStringList{"screen", "shape"} << "shapeBtn"
                               << int(LayerManager::Shape) << false;
    QTest::newRow("text") << QStringList{"screen", "text"} << "textBtn" << int(LayerManager::Text)
                          << false;
    QTest::newRow("crop button") << QStringList{"screen", "crop"} << "cropBtn"
                                 << int(LayerManager::Crop) << true;
    QTest::newRow("tool change keeps the crop")
        << QStringList{"region", "drag", "line"} << "lineBtn" << int(LayerManager::Line) << true;
    // Cancelling does two things at once: it lifts the crop and leaves the crop tool for the pen.
    QTest::newRow("cancel returns to the pen")
        << QStringList{"region", "drag", "cancel"} << "penBtn" << int(LayerManager::Pen) << false;
    QTest::newRow("undo and redo leave the tool")
        << QStringList{"screen", "shape", "undo", "redo"} << "shapeBtn" << int(LayerManager::Shape)
        << false;
    // A capture asked for while the editor is open brings the editor to the front as it is.
    QTest::newRow("capture while editing keeps the crop")
        << QStringList{"region", "drag", "screen"} << "cropBtn" << int(LayerManager::Crop) << true;
    // The editor is already open, though folded, so the region request must not switch to the crop
    // tool as it does from the tray.
    QTest::newRow("region capture while collapsed keeps the tool")
        << QStringList{"screen", "panel", "region"} << "penBtn" << int(LayerManager::Pen) << false;
    QTest::newRow("collapsed during a crop")
        << QStringList{"region", "drag", "panel"} << "cropBtn" << int(LayerManager::Crop) << true;
    QTest::newRow("expanded again during a crop")
        << QStringList{"region", "panel", "panel"} << "cropBtn" << int(LayerManager::Crop) << true;
    QTest::newRow("select") << QStringList{"screen", "select"} << "selectBtn"
                            << int(LayerManager::Select) << false;
}

void TestMainWindow::buttonsFollowTheTool()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, current);
    QFETCH(int, state);
    QFETCH(bool, cropInForce);

    const EditorProbe editor = probe();
    runSteps(editor, steps);

    // Exactly one name may come back: the disabled button is the mark of the current tool, so a
    // second disabled button fails here just like a wrong one.
    QCOMPARE(editor.disabledTools(), QStringList{current});
    QCOMPARE(int(editor.canvas()->state()), state);
    QCOMPARE(editor.cropInForce(), cropInForce);
    // Undo and redo stay enabled even with an empty history, as in the "screen capture" row, where
    // nothing has been drawn.
    for (const char* name : {"undoBtn", "redoBtn", "escButton"})
        QVERIFY2(editor.button(name)->isEnabled(), name);
    QVERIFY(editor.button("escButton")->isVisible());
    // A folded panel sits partly above the top of the screen, so its y is negative.
    const bool expanded = editor.panel()->y() >= 0;
    // The button needs both conditions: with a crop in force it is hidden in the row "collapsed
    // during a crop" and back in "expanded again during a crop".
    QCOMPARE(editor.button("cropCancelBtn")->isVisible(), cropInForce && expanded);
}

// Folding slides the panel up and hides its buttons; the second click has to restore exactly the
// position and the buttons of the start.
void TestMainWindow::twoPanelClicksRestoreIt()
{
    const EditorProbe editor = probe();
    editor.captureScreen();
    const QPoint start = editor.panel()->pos();

    editor.clickPanel();
    QCOMPARE(editor.panel()->pos(), start - QPoint(0, 20));
    for (const QString& name : EditorProbe::toolButtonNames() + QStringList{"undoBtn", "redoBtn"})
        QVERIFY2(!editor.button(name)->isVisible(), qPrintable(name));
    // The way out of the editor stays on the screen while the panel is folded.
    QVERIFY(editor.button("escButton")->isVisible());

    // Only the left button folds the panel.
    QTest::mouseClick(editor.panel(), Qt::RightButton);
    QCOMPARE(editor.panel()->pos(), start - QPoint(0, 20));

    editor.clickPanel();
    QCOMPARE(editor.panel()->pos(), start);
    for (const QString& name : EditorProbe::toolButtonNames() + QStringList{"undoBtn", "redoBtn"})
        QVERIFY2(editor.button(name)->isVisible(), qPrintable(name));
    // A full-screen capture has no crop, so unfolding must not bring this button out along with
    // the others.
    QVERIFY(!editor.button("cropCancelBtn")->isVisible());
}

void TestMainWindow::toolKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("current");

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "lineBtn";
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << ctrl << "shapeBtn";
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << ctrl << "textBtn";
    QTest::newRow("Ctrl+D") << int(Qt::Key_D) << ctrl << "penBtn";
    // Rows that expect cropBtn are keys that must do nothing, since toolKeys() starts in crop
    // mode. The two below add Shift or swap Ctrl for Alt to show that the modifiers have to match
    // exactly.
    QTest::newRow("Ctrl+L is bound to nothing") << int(Qt::Key_L) << ctrl << "cropBtn";
    QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << (ctrl | Qt::ShiftModifier) << "cropBtn";
    QTest::newRow("Alt+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << "cropBtn";
    // The one-letter key of the arrow.
    QTest::newRow("A alone") << int(Qt::Key_A) << Qt::KeyboardModifiers() << "lineBtn";
}

void TestMainWindow::toolKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, current);

    // Start in crop mode so that every key, Ctrl+D included, has something to change.
    const EditorProbe editor = probe();
    editor.captureRegion();
    QTest::keyClick(editor.canvas(), Qt::Key(key), modifiers);
    QCOMPARE(editor.disabledTools(), QStringList{current});
    // A tool key may change the tool but must not leave the editor.
    QVERIFY(m_window->isVisible());
}

// Leaves the editor open with the rectangle tool chosen, two annotations, two steps to undo and
// none to redo. The tests that call it rely on these numbers.
void TestMainWindow::drawTwoRectangles()
{
    const EditorProbe editor = probe();
    editor.captureScreen();
    editor.click("shapeBtn");
    // QRect's bottomRight() is the last pixel inside, so this drag ends at (179, 159), not (180,
    // 160).
    editor.drag(firstRect.topLeft(), firstRect.bottomRight());
    editor.drag(secondRect.topLeft(), secondRect.bottomRight());
}

void TestMainWindow::undoAndRedoRunOnceWhateverHasFocus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("window") << "window";
    QTest::newRow("canvas") << "canvas";
    QTest::newRow("tool panel") << "panel";
}

// Guards against one key press being handled twice, for instance by the canvas and again by the
// window. Two steps are needed to notice: with a single one, a double undo would also end at zero
// and look right.
void TestMainWindow::undoAndRedoRunOnceWhateverHasFocus()
{
    QFETCH(QString, focus);
    drawTwoRectangles();
    const EditorProbe editor = probe();
    // The casts give the three branches one common type, which the conditional operator requires.
    QWidget* target = focus == "window"   ? static_cast<QWidget*>(m_window.get())
                      : focus == "canvas" ? static_cast<QWidget*>(editor.canvas())
                                          : static_cast<QWidget*>(editor.panel());
    const UndoRedo* history = editor.canvas()->history();
    QCOMPARE(history->undoCount(), 2);

    // From two steps to one; a key that ran twice would leave zero to undo and two to redo.
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(history->undoCount(), 1);
    QCOMPARE(history->redoCount(), 1);

    // The desktop's redo, as Ctrl+Y.
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(history->undoCount(), 2);
    QCOMPARE(history->redoCount(), 0);

    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(history->undoCount(), 2);
    QCOMPARE(history->redoCount(), 0);
    // Running through the history leaves the chosen tool alone.
    QCOMPARE(editor.disabledTools(), QStringList{"shapeBtn"});
    QVERIFY(m_window->isVisible());
}

void TestMainWindow::leavingTheEditorHidesItAndFlattens_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Escape on the canvas") << "escape";
    QTest::newRow("Shift+Escape") << "shift-escape";
    QTest::newRow("Ctrl+Escape") << "ctrl-escape";
    QTest::newRow("Escape on the window") << "window-escape";
    QTest::newRow("finish button") << "button";
}

// Each way out must take the same path: the editor hides, the upload dialog receives the flattened
// picture, and the canvas is emptied when that dialog closes.
void TestMainWindow::leavingTheEditorHidesItAndFlattens()
{
    QFETCH(QString, way);
    drawTwoRectangles();
    const EditorProbe editor = probe();
    // keyClick sends a press and a release. Both are needed, as the editor leaves when the key
    // comes up.
    if (way == "escape")
        QTest::keyClick(editor.canvas(), Qt::Key_Escape);
    else if (way == "shift-escape")
        QTest::keyClick(editor.canvas(), Qt::Key_Escape, Qt::ShiftModifier);
    else if (way == "ctrl-escape")
        QTest::keyClick(editor.canvas(), Qt::Key_Escape, Qt::ControlModifier);
    else if (way == "window-escape")
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
    else
        editor.click("escButton");

    QVERIFY(!m_window->isVisible());
    // The dialog has the flattened picture; the canvas keeps its own until the dialog is done
    // (the user may go back to it), then nothing of it, neither the layers nor the steps.
    QCOMPARE(editor.handedOver().size(), QGuiApplication::primaryScreen()->geometry().size());
    QCOMPARE(editor.canvas()->history()->undoCount(), 2);
    auto* upload = qobject_cast<UploadDialog*>(EditorProbe::topLevel("UploadDialog"));
    // Hiding the dialog without its back button counts as being done with the picture. The checks
    // follow at once, without an event loop in between, so the canvas has to be emptied during
    // this call.
    upload->hide();
    QVERIFY(editor.canvas()->layers().isEmpty());
    QCOMPARE(editor.canvas()->history()->undoCount(), 0);
}

// The path is editor, upload dialog, back button, editor again. What the canvas held before Escape
// must still be there, steps to redo included.
void TestMainWindow::backToEditorKeepsTheWork()
{
    drawTwoRectangles();
    const EditorProbe editor = probe();
    // Leaves one step on either side of the history, so that losing the undo steps or the redo
    // steps would both be noticed.
    editor.canvas()->undo();
    // Taken before leaving, as the reference for the picture found after the return.
    const QImage before = editor.canvas()->resultPixmap().toImage();
    QTest::keyClick(editor.canvas(), Qt::Key_Escape);
    auto* upload = qobject_cast<UploadDialog*>(EditorProbe::topLevel("UploadDialog"));
    QVERIFY(upload->isVisible());

    QTest::mouseClick(upload->findChild<QPushButton*>("backBtn"), Qt::LeftButton);
    QVERIFY(!upload->isVisible());
    QVERIFY(m_window->isVisible());
    // The picture, its annotations and both sides of the history as they were.
    QCOMPARE(editor.canvas()->resultPixmap().toImage(), before);
    QCOMPARE(editor.canvas()->history()->undoCount(), 1);
    QCOMPARE(editor.canvas()->history()->redoCount(), 1);
    QCOMPARE(editor.disabledTools(), QStringList{"shapeBtn"});
    // The redo brings back the second rectangle, which shows that the kept steps still work on the
    // kept annotations and are not just counted.
    editor.canvas()->redo();
    QCOMPARE(editor.canvas()->annotations()->items().size(), 2);

    // And again, as often as the user likes.
    editor.click("escButton");
    QVERIFY(upload->isVisible());
    QCOMPARE(editor.handedOver().size(), before.size());
}

void TestMainWindow::cancelAsksBeforeDroppingAnnotations_data()
{
    QTest::addColumn<bool>("annotated");
    // The label of the button to press, without its mnemonic; empty where no question may appear.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("nothing drawn: no question") << false << "" << true;
    QTest::newRow("annotated, kept") << true << "Cancel" << false;
    QTest::newRow("annotated, discarded") << true << "Discard" << true;
}

// Escape opens the upload dialog, and its Cancel either drops the picture at once or asks first.
// Keeping the picture leaves that dialog open; discarding it closes the dialog and empties the
// canvas.
void TestMainWindow::cancelAsksBeforeDroppingAnnotations()
{
    QFETCH(bool, annotated);
    QFETCH(QString, answer);
    QFETCH(bool, dropped);
    const EditorProbe editor = probe();
    if (annotated) {
        drawTwoRectangles();
    } else {
        editor.captureScreen();
    }
    QTest::keyClick(editor.canvas(), Qt::Key_Escape);
    auto* upload = qobject_cast<UploadDialog*>(EditorProbe::topLevel("UploadDialog"));
    // The click has to return while the question is still open, so the box must not block in an
    // event loop of its own; otherwise the lines that answer it would not be reached.
    QTest::mouseClick(upload->findChild<QPushButton*>("cancelBtn"), Qt::LeftButton);
    // Looks the box up afresh at each call, by its text and visibility, so no pointer is kept to a
    // box that may be deleted after the answer.
    const auto question = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget);
                box && box->isVisible() && box->text() == "Discard the annotated picture?")
                return box;
        // The cast gives both return statements the same type, which the lambda's deduced return
        // type needs.
        return static_cast<QMessageBox*>(nullptr);
    };
    QCOMPARE(question() != nullptr, annotated);
    if (QMessageBox* box = question()) {
        // The & is taken out before comparing, as a style or translation may put a mnemonic into
        // the label.
        for (QAbstractButton* button : box->buttons())
            if (button->text().remove('&') == answer)
                button->click();
        QTRY_VERIFY(!question());
    }
    QCOMPARE(!upload->isVisible(), dropped);
    QCOMPARE(editor.canvas()->layers().isEmpty(), dropped);
    // Neither answer leads back to the editor; that is left to the dialog's back button.
    QVERIFY(!m_window->isVisible());
}

void TestMainWindow::keysInANoteAreTheTextsOrLeaveIt_data()
{
    // Each number packs a key together with its modifiers, as in ctrl | Qt::Key_A; the test takes
    // them apart again.
    QTest::addColumn<QList<int>>("keys");
    // The note's text afterwards; whether it is still being typed in; the tool; whether the
    // editor is still up.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("editing");
    // As plain integers, the modifiers can be combined with a key code in the lists below.
    const int ctrl = int(Qt::ControlModifier);
    const int shift = int(Qt::ShiftModifier);
    const int text = int(LayerManager::Text);
    // Ctrl+A selects all of it, and what is typed then replaces it.
    QTest::newRow("Ctrl+A selects all")
        << QList<int>{ctrl | Qt::Key_A, Qt::Key_X} << "x" << true << text << true;
    // The five letters typed in one go form a single step of the text's own undo, so one Ctrl+Z
    // empties the note.
    QTest::newRow("Ctrl+Z undoes the typing")
        << QList<int>{ctrl | Qt::Key_Z} << "" << true << text << true;
    QTest::newRow("Ctrl+Shift+Z redoes it")
        << QList<int>{ctrl | Qt::Key_Z, ctrl | shift | Qt::Key_Z} << "hello" << true << text
        << true;
    QTest::newRow("Ctrl+Y redoes it")
        << QList<int>{ctrl | Qt::Key_Z, ctrl | Qt::Key_Y} << "hello" << true << text << true;
    QTest::newRow("Ctrl+D leaves for the pen")
        << QList<int>{ctrl | Qt::Key_D} << "hello" << false << int(LayerManager::Pen) << true;
    QTest::newRow("Ctrl+R leaves for the rectangle")
        << QList<int>{ctrl | Qt::Key_R} << "hello" << false << int(LayerManager::Shape) << true;
    // The tool stays Text, but the note being typed in is closed with its text kept, ready for the
    // next one.
    QTest::newRow("Ctrl+T leaves for a new note")
        << QList<int>{ctrl | Qt::Key_T} << "hello" << false << text << true;
    // With the editor gone, the text, open and state columns are not looked at; their values here
    // are fillers.
    QTest::newRow("Escape leaves the editor")
        << QList<int>{Qt::Key_Escape} << "" << false << text << false;
    QTest::newRow("Shift+Escape leaves the editor")
        << QList<int>{shift | Qt::Key_Escape} << "" << false << text << false;
}

// The keys go to the note's edit field, which has the first say. The keys for its text must stay
// there, while the tool keys and Escape have to reach the editor.
void TestMainWindow::keysInANoteAreTheTextsOrLeaveIt()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    QFETCH(bool, open);
    QFETCH(int, state);
    QFETCH(bool, editing);
    const EditorProbe editor = probe();
    editor.captureScreen();
    editor.click("textBtn");
    editor.drag(QPoint(100, 100), QPoint(300, 200));
    // A QPointer turns null if leaving the editor deletes the note, where a plain pointer would
    // dangle.
    QPointer<KerboTextBox> note = editor.canvas()->findChild<KerboTextBox*>();
    QVERIFY(note);
    QTest::keyClicks(note->edit(), "hello");
    for (int key : keys) {
        // The modifiers occupy the high bits, so the mask splits the number in two: ctrl |
        // Qt::Key_A gives Ctrl and A. Special keys such as Escape lie outside the mask and come
        // through whole.
        const auto modifiers = Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask);
        QTest::keyClick(note->edit(), Qt::Key(key & ~Qt::KeyboardModifierMask), modifiers);
    }
    QCOMPARE(m_window->isVisible(), editing);
    if (editing) {
        QCOMPARE(note->edit()->toPlainText(), text);
        // isHidden() tells whether the note itself was hidden, independent of the windows around
        // it.
        QCOMPARE(!note->isHidden(), open);
        QCOMPARE(int(editor.canvas()->state()), state);
        // The note's creation is the one step; the keys made none.
        QCOMPARE(editor.canvas()->history()->undoCount(), 1);
    }
}

// A held key arrives as a first press, then pairs of release and press marked as repeats, and at
// last a release without that mark. Only this last one may leave the editor.
void TestMainWindow::heldEscapeLeavesOnceWhenLetGo()
{
    drawTwoRectangles();
    const EditorProbe editor = probe();
    // sendEvent delivers at once, so the effect of each event can be checked on the next line.
    const auto send = [&editor](QEvent::Type type, bool repeat) {
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(editor.canvas(), &key);
    };
    send(QEvent::KeyPress, false);
    // Held: the repeats stay in the editor, which waits for the key to come up.
    for (int i = 0; i < 3; ++i) {
        // Marked as a repeat, this release does not mean the key has come up; taking it for the
        // end would leave the editor while the key is still held.
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
        QVERIFY(m_window->isVisible());
    }
    send(QEvent::KeyRelease, false);
    QVERIFY(!m_window->isVisible());
    auto* upload = qobject_cast<UploadDialog*>(EditorProbe::topLevel("UploadDialog"));
    QVERIFY(upload && upload->isVisible());
}

// A region capture without a drag has no area to hand on, so Escape skips the upload dialog and
// goes straight back to the tray.
void TestMainWindow::escapeWithNothingChosenReturnsToTheTray()
{
    const EditorProbe editor = probe();
    editor.captureRegion();
    QVERIFY(m_window->isVisible());
    QTest::keyClick(editor.canvas(), Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
    // Neither the upload dialog nor a box about nothing to upload.
    QVERIFY(!EditorProbe::topLevel("UploadDialog")->isVisible());
    // Passes over widgets that are hidden or no message boxes. The one visible box it accepts is
    // named ReachNotice; another fails with its object name in the message.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible() || !widget->inherits("QMessageBox") ||
                     widget->objectName() == "ReachNotice",
                 qPrintable(widget->objectName()));
    // The unused grab is dropped right away, as no dialog is left to wait for.
    QVERIFY(editor.canvas()->layers().isEmpty());
}

void TestMainWindow::captureWhileEditingKeepsTheEditor_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("hot key") << "hotkey";
    QTest::newRow("tray entry") << "tray";
}

void TestMainWindow::captureWhileEditingKeepsTheEditor()
{
    QFETCH(QString, way);
    drawTwoRectangles();
    const EditorProbe editor = probe();
    // Kept for its address: the same pointer afterwards shows that the layer was not replaced by
    // one from a new grab.
    const Layer* picture = editor.canvas()->layers().first();
    // Another window has the focus.
    QWidget other;
    // Puts another window in front, so the request comes while the editor is open but not active.
    other.show();
    other.activateWindow();
    if (way == "hotkey") {
        // Calls the slot by name with native codes, the form in which the hot key arrives:
        // Ctrl+Win+R, where Qt calls the Win key Meta. The argument types have to match the slot's
        // quint32 parameters, or invokeMethod does not find it.
        QMetaObject::invokeMethod(
            m_window.get(), "globalKey_pressed",
            Q_ARG(quint32, GlobalKeys::nativeKeycode(Qt::Key_R)),
            Q_ARG(quint32, GlobalKeys::nativeModifiers(Qt::ControlModifier) |
                               GlobalKeys::nativeModifiers(Qt::MetaModifier)));
    } else {
        editor.captureRegion();
    }
    // The same picture with the same annotations, no new grab.
    QVERIFY(m_window->isVisible());
    QCOMPARE(editor.canvas()->layers().first(), picture);
    QCOMPARE(editor.canvas()->annotations()->items().size(), 2);
    QCOMPARE(editor.canvas()->history()->undoCount(), 2);
    // A region capture from the tray would have chosen the crop tool; here the rectangle tool
    // stays.
    QCOMPARE(int(editor.canvas()->state()), int(LayerManager::Shape));
}

void TestMainWindow::onlyThePanelsHandleFoldsIt_data()
{
    // In the panel's own coordinates, so a change to the panel's layout has to move these points
    // as well.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("folds");
    QTest::newRow("handle") << QPoint(120, 32) << true;
    QTest::newRow("handle's edge") << QPoint(90, 30) << true;
    QTest::newRow("bar beside the buttons") << QPoint(12, 10) << false;
    QTest::newRow("bar below a button") << QPoint(60, 25) << false;
    QTest::newRow("bar between the groups") << QPoint(148, 12) << false;
}

void TestMainWindow::onlyThePanelsHandleFoldsIt()
{
    QFETCH(QPoint, at);
    QFETCH(bool, folds);
    const EditorProbe editor = probe();
    editor.captureScreen();
    const QPoint start = editor.panel()->pos();
    QTest::mouseClick(editor.panel(), Qt::LeftButton, {}, at);
    // Where the click may not fold the panel, both its position and the pen button must be
    // unchanged.
    QCOMPARE(editor.panel()->pos() != start, folds);
    QCOMPARE(editor.button("penBtn")->isVisible(), !folds);
}

// close() returns false when the window ignores the close event. Leaving the program is the job of
// the tray's Quit entry.
void TestMainWindow::closeRequestIsRefused()
{
    probe().captureScreen();
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
}

void TestMainWindow::helpOpensTheServiceHelpPage()
{
    // Takes the place of the desktop's browser for both schemes, as the service address comes from
    // a macro and may use either one.
    UrlRecorder browser;
    QDesktopServices::setUrlHandler("http", &browser, "open");
    QDesktopServices::setUrlHandler("https", &browser, "open");
    probe().trayAction("Help")->trigger();
    // Taken out before the second half, which installs handlers of its own for the same schemes.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    // The macro has to be a string literal, since it is joined with "/help" at compile time.
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(KERBO_SERVICE_URL "/help")});

    // A desktop without a browser: the user hears so, with the address.
    const FakeBrowser none(FakeBrowser::FindsNoBrowser);
    WebBrowser::install();
    // Removes the handlers even when a check below fails and returns early. Declared after the
    // fake browser, it runs before that one is destroyed.
    const auto uninstall = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    });
    probe().trayAction("Help")->trigger();
    const auto notice = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget);
                box && box->isVisible() && box->text().startsWith("No web browser"))
                return box;
        return static_cast<QMessageBox*>(nullptr);
    };
    // Waits, as the notice may appear some time after the entry was triggered. When none comes the
    // test returns here, so the calls below have a box to work on.
    QTRY_VERIFY(notice());
    QCOMPARE(notice()->windowTitle(), QString("Kerbo"));
    QCOMPARE(notice()->text(), QString("No web browser opened the address."));
    QVERIFY2(notice()->informativeText().contains(KERBO_SERVICE_URL "/help"),
             qPrintable(notice()->informativeText()));
    notice()->close();
}

void TestMainWindow::quitEndsTheProgramEvenWhileEditing()
{
    const EditorProbe editor = probe();
    editor.captureScreen();
    // Queued, because an exit requested before exec() starts has no effect; the timer fires once
    // the loop is running.
    QTimer::singleShot(0, editor.trayAction("&Quit"), &QAction::trigger);
    // Only reached when the entry fails to end the loop: a clear failure instead of a hang.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(30000);
    // Quit has to end the loop with code 0; the watchdog ends it with 1 after thirty seconds,
    // which fails the comparison.
    QCOMPARE(QCoreApplication::exec(), 0);
}

// Overwrites two texts first, since without that the checks would pass even if the event set
// nothing. No translation is loaded by this test, so the English source texts come back.
void TestMainWindow::languageChangeSetsTheTextsAgain()
{
    const EditorProbe editor = probe();
    editor.button("lineBtn")->setToolTip("stale");
    editor.trayAction("Help")->setText("stale");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_window.get(), &change);
    QCOMPARE(editor.button("lineBtn")->toolTip(), QString("Arrow Line (Ctrl+A)"));
    QCOMPARE(m_window->windowTitle(), QString("Kerbo"));
    // Found by position, as its text is the very thing in question.
    QVERIFY(editor.trayMenu()->actions().at(4)->text() == "Help");
}

// Creates the QApplication that widgets, the tray icon and the clipboard need before init() builds
// the first window.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
