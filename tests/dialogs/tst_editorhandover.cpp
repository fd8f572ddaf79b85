// SPDX-License-Identifier: GPL-3.0-or-later
#include "globalkeys.h"
#include "kerboserverfixture.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "mainwindow.h"
#include "modalcatcher.h"
#include "requestwatch.h"
#include "servicelog.h"
#include "settingsdialog.h"
#include "uploaddialog.h"
#include "urldialog.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>

#include <memory>

// How the editor hands its picture to the upload dialog, and the settings dialog at a first
// start, with the real service behind them.
class TestEditorHandover : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void firstStartShowsSettingsOnConnectionTab();
    void startWithoutPasswordAsksForIt();
    void settingsEntryShowsTheDialog();
    void finishButtonOpensTheDialogWithoutLogin();
    void escapeLogsInFirst();
    void shiftEscapeWithSessionUploadsAtOnce();
    void hotKeyWaitsWhileSaveAsIsOpen();

private:
    void startEditor();
    void captureScreen();
    QAction* trayAction(const QString& text) const;
    template <typename T> static T* window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<T*>(widget))
                return found;
        return nullptr;
    }

    KerboServerFixture m_server;
    ServiceLog m_log{m_server};
    std::unique_ptr<MainWindow> m_window;
};

namespace {
const QString user = "handover@example.org";
const QString password = "hand it over";
} // namespace

void TestEditorHandover::initTestCase()
{
    Q_INIT_RESOURCE(kerbo);
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    m_server.addUser(user, password, 0);
}

void TestEditorHandover::cleanupTestCase()
{
    m_server.stop();
}

void TestEditorHandover::cleanup()
{
    // The window's end takes the service and the settings store with it.
    m_window.reset();
}

void TestEditorHandover::startEditor()
{
    KerboService::instance()->setBaseUrl(m_server.baseUrl());
    m_window = std::make_unique<MainWindow>();
    // Without a secret store the digest lives only as long as the settings object, which the
    // window's end deletes: stored again for every window.
    KerboSettings::instance()->setPassword(SettingsDialog::passwordDigest(password));
}

QAction* TestEditorHandover::trayAction(const QString& text) const
{
    for (QAction* action : m_window->findChild<QSystemTrayIcon*>()->contextMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void TestEditorHandover::captureScreen()
{
    trayAction("Capture screen Ctrl+Win+D")->trigger();
    QTRY_VERIFY(m_window->isVisible());
}

void TestEditorHandover::firstStartShowsSettingsOnConnectionTab()
{
    QVERIFY(KerboSettings::instance()->username().isEmpty());
    startEditor();
    auto* settings = window<SettingsDialog>();
    QVERIFY(settings);
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->findChild<QTabWidget*>("tabWidget")->currentIndex(), 0);
    QVERIFY(!window<UploadDialog>()->isVisible());
    QVERIFY(!m_window->isVisible());
}

void TestEditorHandover::startWithoutPasswordAsksForIt()
{
    // What a start after a run without a keyring finds: the account, but not its password.
    KerboSettings::instance()->setUsername(user);
    KerboSettings::instance()->remove("Password");
    QSettings("Kerbo", "Kerbo").setValue("PasswordNotKept", "true");
    startEditor();
    auto* settings = window<SettingsDialog>();
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->findChild<QTabWidget*>("tabWidget")->currentIndex(), 0);
    QCOMPARE(settings->findChild<QLineEdit*>("lineEditUsername")->text(), user);
}

void TestEditorHandover::settingsEntryShowsTheDialog()
{
    KerboSettings::instance()->setUsername(user);
    startEditor();
    auto* settings = window<SettingsDialog>();
    QVERIFY(!settings->isVisible());
    trayAction("Settings")->trigger();
    QVERIFY(settings->isVisible());
}

void TestEditorHandover::finishButtonOpensTheDialogWithoutLogin()
{
    startEditor();
    RequestWatch probe;
    probe.arm();
    captureScreen();
    QTest::mouseClick(m_window->findChild<QPushButton*>("escButton"), Qt::LeftButton);

    QVERIFY(!m_window->isVisible());
    QVERIFY(window<UploadDialog>()->isVisible());
    QCOMPARE(probe.loginSinceArmed(), QString("no login"));
}

void TestEditorHandover::escapeLogsInFirst()
{
    startEditor();
    RequestWatch probe;
    probe.arm();
    captureScreen();
    QTest::keyClick(m_window->findChild<QWidget*>("layerManager"), Qt::Key_Escape);

    QVERIFY(!m_window->isVisible());
    QVERIFY(window<UploadDialog>()->isVisible());
    QCOMPARE(probe.loginSinceArmed(), QString("login called"));
    // The stored account is good: Upload becomes available, nothing has been sent yet.
    QTRY_VERIFY(window<UploadDialog>()->findChild<QPushButton*>("uploadBtn")->isEnabled());
    QCOMPARE(m_log.count("/api2/screenshot"), 0);
}

void TestEditorHandover::shiftEscapeWithSessionUploadsAtOnce()
{
    startEditor();
    QVERIFY(m_log.logIn(user, SettingsDialog::passwordDigest(password)));
    const int logins = m_log.count("/api2/user/login");
    const int uploads = m_log.count("/api2/screenshot");

    captureScreen();
    QTest::keyClick(m_window->findChild<QWidget*>("layerManager"), Qt::Key_Escape,
                    Qt::ShiftModifier);
    UrlDialog* address = window<UploadDialog>()->urlDialog();
    QTRY_VERIFY(address->isVisible());
    QVERIFY(m_log.settle());
    QCOMPARE(m_log.count("/api2/screenshot"), uploads + 1);
    QCOMPARE(m_log.count("/api2/user/login"), logins);
}

void TestEditorHandover::hotKeyWaitsWhileSaveAsIsOpen()
{
    startEditor();
    captureScreen();
    QTest::mouseClick(m_window->findChild<QPushButton*>("escButton"), Qt::LeftButton);
    auto* upload = window<UploadDialog>();
    QVERIFY(upload->isVisible());

    bool editorShown = true;
    ModalCatcher catcher;
    catcher.onFileDialog = [&](QFileDialog* dialog) {
        // Ctrl+Win+D arrives while the file dialog waits for a name.
        const quint32 mods = GlobalKeys::nativeModifiers(Qt::ControlModifier) |
                             GlobalKeys::nativeModifiers(Qt::MetaModifier);
        QMetaObject::invokeMethod(m_window.get(), "globalKey_pressed",
                                  Q_ARG(quint32, GlobalKeys::nativeKeycode(Qt::Key_D)),
                                  Q_ARG(quint32, mods));
        editorShown = m_window->isVisible();
        dialog->reject();
    };
    QTest::mouseClick(upload->findChild<QPushButton*>("saveBtn"), Qt::LeftButton);
    QCOMPARE(catcher.fileDialogs, 1);
    QVERIFY(!editorShown);
}

QTEST_MAIN(TestEditorHandover)
#include "tst_editorhandover.moc"
