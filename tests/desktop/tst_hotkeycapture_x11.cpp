// SPDX-License-Identifier: GPL-3.0-or-later
#include "../app/editorprobe.h"
#include "frontwindow.h"
#include "globalkeys.h"
#include "kerbosettings.h"
#include "urldialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

static void initKerboResources()
{
    Q_INIT_RESOURCE(kerbo);
}

// The hot keys as a user meets them: another program's window has the focus, the keys go
// through the X server, and the editor comes up with the capture the key stands for.
class TestHotKeyCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initKerboResources();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void init()
    {
        // A returning user: no settings dialog comes up at start to take the focus. Set for
        // each window, whose end deletes the settings (and a digest kept in memory only).
        KerboSettings::instance()->setUsername(QStringLiteral("someone@example.com"));
        KerboSettings::instance()->setPassword(QStringLiteral("0cc175b9c0f1b6a831c399e269772661"));
        m_window = std::make_unique<MainWindow>();
        QVERIFY(m_front.open(frontGeometry));
    }

    void cleanup()
    {
        m_window.reset();
        m_front.close();
    }

    void captureFromAnotherProgram_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("currentTool");
        QTest::addColumn<bool>("cropCancelShown");
        QTest::newRow("Ctrl+Super+D, whole screen")
            << "ctrl+super+d" << int(LayerManager::Pen) << "penBtn" << false;
        QTest::newRow("Ctrl+Super+R, region")
            << "ctrl+super+r" << int(LayerManager::Crop) << "cropBtn" << true;
        QTest::newRow("Ctrl+Super+W, window in front")
            << "ctrl+super+w" << int(LayerManager::Pen) << "penBtn" << true;
    }

    void captureFromAnotherProgram()
    {
        QFETCH(QString, keys);
        QFETCH(int, state);
        QFETCH(QString, currentTool);
        QFETCH(bool, cropCancelShown);

        press(keys);
        QVERIFY(waitForEditor());
        const EditorProbe editor(m_window.get());
        QCOMPARE(int(editor.canvas()->state()), state);
        QCOMPARE(editor.disabledTools(), QStringList{currentTool});
        QCOMPARE(editor.button("cropCancelBtn")->isVisible(), cropCancelShown);
        QCOMPARE(editor.cropInForce(), cropCancelShown);
    }

    void windowInFrontPresetsTheCrop_data()
    {
        QTest::addColumn<bool>("panelCollapsed");
        QTest::newRow("panel expanded") << false;
        QTest::newRow("panel collapsed") << true;
    }

    void windowInFrontPresetsTheCrop()
    {
        QFETCH(bool, panelCollapsed);
        const EditorProbe editor(m_window.get());
        if (panelCollapsed) {
            press(QStringLiteral("ctrl+super+d"));
            QVERIFY(waitForEditor());
            editor.clickPanel();
            QVERIFY(!finishEditing().isNull());
            QVERIFY(m_front.activate());
            // As for a user, Kerbo sees the focus go before the next key comes.
            QTRY_VERIFY(!QGuiApplication::focusWindow());
        }

        const FrontWindow::Placement placed = m_front.placement();
        QCOMPARE(placed.client.size(), frontGeometry.size());
        QCOMPARE(placed.frame.topLeft(), frontGeometry.topLeft());
        const QImage screenBefore = QGuiApplication::primaryScreen()->grabWindow(0).toImage();

        press(QStringLiteral("ctrl+super+w"));
        QVERIFY(waitForEditor());
        QCOMPARE(editor.canvas()->cropOperation()->rect(), placed.windowRect());
        QCOMPARE(editor.canvas()->state(), LayerManager::Pen);
        QCOMPARE(editor.disabledTools(), QStringList{QStringLiteral("penBtn")});
        // Cancel Crop shows with the tool buttons, on the unfolded panel only.
        QCOMPARE(editor.button(QStringLiteral("cropCancelBtn"))->isVisible(), !panelCollapsed);
        QCOMPARE(editor.button(QStringLiteral("cropBtn"))->isVisible(), !panelCollapsed);

        // Finished at once, the picture is the window with its frame, nothing around it.
        const QImage picture = finishEditing().toImage();
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
                 screenBefore.copy(placed.frame.adjusted(1, 1, 0, 0))
                     .convertToFormat(QImage::Format_RGB32));
    }

    // A hot key while the user works in the editor would throw the picture away.
    void hotKeyWhileEditingDoesNothing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Ctrl+Super+D") << "ctrl+super+d";
        QTest::newRow("Ctrl+Super+R") << "ctrl+super+r";
        QTest::newRow("Ctrl+Super+W") << "ctrl+super+w";
    }

    void hotKeyWhileEditingDoesNothing()
    {
        QFETCH(QString, keys);
        const EditorProbe editor(m_window.get());
        press(QStringLiteral("ctrl+super+w"));
        QVERIFY(waitForEditor());
        const QRect crop = editor.canvas()->cropOperation()->rect();
        editor.drag(QPoint(300, 250), QPoint(400, 300));
        QCOMPARE(editor.canvas()->history()->undoCount(), 1);
        const Layer* background = editor.canvas()->layers().first();

        QSignalSpy spy(GlobalKeys::instance(), &GlobalKeys::onkeypressed);
        press(keys);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(editor.canvas()->layers().first(), background);
        QCOMPARE(editor.canvas()->history()->undoCount(), 1);
        QCOMPARE(editor.canvas()->cropOperation()->rect(), crop);
        QCOMPARE(editor.canvas()->state(), LayerManager::Pen);
        QVERIFY(m_window->isActiveWindow());
    }

    void hotKeyWhileADialogIsActiveDoesNothing_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("settings dialog") << "SettingsDialog";
        QTest::newRow("upload dialog") << "UploadDialog";
    }

    void hotKeyWhileADialogIsActiveDoesNothing()
    {
        QFETCH(QString, dialog);
        QWidget* window = EditorProbe::topLevel(dialog);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        FrontWindow::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                              QString::number(window->winId())});
        QTRY_VERIFY(window->isActiveWindow());

        QSignalSpy spy(GlobalKeys::instance(), &GlobalKeys::onkeypressed);
        press(QStringLiteral("ctrl+super+d"));
        QTRY_COMPARE(spy.count(), 1);
        QCoreApplication::processEvents();
        QVERIFY(!m_window->isVisible());
        QVERIFY(window->isActiveWindow());
        window->hide();
    }

    // The address dialog is often left open behind other windows for a while: the hot keys
    // keep working meanwhile.
    void hotKeyWithTheAddressDialogOpenBehindCaptures()
    {
        QWidget* address =
            qobject_cast<UploadDialog*>(EditorProbe::topLevel(QStringLiteral("UploadDialog")))
                ->urlDialog();
        QVERIFY(address);
        address->show();
        QVERIFY(QTest::qWaitForWindowExposed(address));
        QVERIFY(m_front.activate());
        QTRY_VERIFY(!address->isActiveWindow());
        QVERIFY(address->isVisible());

        press(QStringLiteral("ctrl+super+d"));
        QVERIFY(waitForEditor());
        QCOMPARE(EditorProbe(m_window.get()).canvas()->state(), LayerManager::Pen);
    }

    // Only Ctrl+Win and nothing else, and only the three keys, start a capture.
    void otherCombinationsDoNothing_data()
    {
        QTest::addColumn<quint32>("key");
        QTest::addColumn<quint32>("mods");
        QTest::newRow("Ctrl+D") << quint32(0x44) << quint32(0x0002);
        QTest::newRow("Win+D") << quint32(0x44) << quint32(0x0008);
        QTest::newRow("Ctrl+Shift+Win+D") << quint32(0x44) << quint32(0x000E);
        QTest::newRow("Ctrl+Alt+Win+R") << quint32(0x52) << quint32(0x000B);
        QTest::newRow("Ctrl+Win+A") << quint32(0x41) << quint32(0x000A);
        QTest::newRow("Ctrl+Win+key 0") << quint32(0) << quint32(0x000A);
    }

    void otherCombinationsDoNothing()
    {
        QFETCH(quint32, key);
        QFETCH(quint32, mods);
        // Straight into the slot: the desktop would deliver only registered combinations.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "globalKey_pressed", Q_ARG(quint32, key),
                                          Q_ARG(quint32, mods)));
        QCoreApplication::processEvents();
        QVERIFY(!m_window->isVisible());
        QVERIFY(EditorProbe(m_window.get()).canvas()->layers().isEmpty());
    }

private:
    // By the finish button, which opens the upload dialog without logging in to a service
    // this test does not run; the dialog is put away again. Returns the picture it was given.
    QPixmap finishEditing()
    {
        EditorProbe(m_window.get()).click(QStringLiteral("escButton"));
        if (!QTest::qWaitFor([&] { return !m_window->isVisible(); }))
            return QPixmap();
        QWidget* upload = EditorProbe::topLevel(QStringLiteral("UploadDialog"));
        if (!QTest::qWaitFor([&] { return upload->isVisible(); }))
            return QPixmap();
        const QPixmap picture = EditorProbe::handedOver();
        upload->hide();
        return picture;
    }

    static void press(const QString& keys) { FrontWindow::xdotool({QStringLiteral("key"), keys}); }

    bool waitForEditor() const
    {
        return QTest::qWaitFor(
            [&] {
                return m_window->isActiveWindow() &&
                       m_window->geometry() == QGuiApplication::primaryScreen()->geometry();
            },
            10000);
    }

    static inline const QRect frontGeometry{260, 180, 420, 280};
    std::unique_ptr<MainWindow> m_window;
    FrontWindow m_front;
};

QTEST_MAIN(TestHotKeyCapture)
#include "tst_hotkeycapture_x11.moc"
