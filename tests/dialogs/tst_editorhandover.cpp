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
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>
#include <QUuid>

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
    void finishLogsInAsEscapeDoes_data();
    void finishLogsInAsEscapeDoes();
    void shiftEscapeWithSessionUploadsAtOnce();
    void hotKeyWaitsWhileSaveAsIsOpen();
    // Uploads: after the tests that count uploads from the start.
    void passwordGoneFromTheKeyringAsksForIt_data();
    void passwordGoneFromTheKeyringAsksForIt();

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
    // Stored before the test begins: a test that writes the settings by hand comes after it.
    auto stored = std::make_shared<bool>(false);
    KerboSettings::instance()->setPassword(SettingsDialog::passwordDigest(password), this,
                                           [stored](bool) { *stored = true; });
    QTRY_VERIFY(*stored);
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

void TestEditorHandover::passwordGoneFromTheKeyringAsksForIt_data()
{
    QTest::addColumn<bool>("quick");
    QTest::newRow("Escape") << false;
    QTest::newRow("Shift+Escape") << true;
}

// A run on a new keyring (as the run command's private display had): the settings name the
// account and point at a keyring entry that the keyring does not hold.
void TestEditorHandover::passwordGoneFromTheKeyringAsksForIt()
{
    QFETCH(bool, quick);
    startEditor();
    KerboService::instance()->logOut();
    KerboSettings::instance()->setUsername(user);
    QSettings("Kerbo", "Kerbo")
        .setValue("Password", "secret-service:Password-" + QUuid::createUuid().toString());
    ModalCatcher catcher;
    // Without a tray here, Kerbo's notice of how to reach it comes too: not counted.
    const auto told = [&catcher] {
        QList<ModalCatcher::Message> messages;
        for (const ModalCatcher::Message& message : catcher.messages)
            if (message.text != QLatin1String("Kerbo is running"))
                messages << message;
        return messages;
    };
    RequestWatch probe;
    probe.arm();
    captureScreen();
    QTest::keyClick(m_window->findChild<QWidget*>("layerManager"), Qt::Key_Escape,
                    quick ? Qt::ShiftModifier : Qt::NoModifier);

    // Said so, and no log-in that could only fail as a wrong password.
    QTRY_COMPARE(told().size(), 1);
    QCOMPARE(told().first().title, QString("Kerbo"));
    QCOMPARE(told().first().icon, QMessageBox::Warning);
    QCOMPARE(told().first().text, QString("Kerbo no longer has your password."));
    QVERIFY2(told().first().details.contains(user), qPrintable(told().first().details));
    QCOMPARE(probe.loginSinceArmed(), QString("no login"));
    auto* upload = window<UploadDialog>();
    QVERIFY(upload->isVisible());
    QVERIFY(!upload->findChild<QPushButton*>("uploadBtn")->isEnabled());
    auto* settings = window<SettingsDialog>();
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->findChild<QTabWidget*>("tabWidget")->currentIndex(), 0);
    QTRY_COMPARE(settings->findChild<QLabel*>("labelAboutAccount")->text(),
                 QString("Not signed in: the password of %1 is needed again").arg(user));

    // The password typed again: the picture waiting in the upload dialog goes on.
    settings->findChild<QLineEdit*>("lineEditPassword")->setText(password);
    settings->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QTRY_COMPARE(told().size(), 2);
    QCOMPARE(told().last().text, QString("Your account has been accepted."));
    QCOMPARE(KerboSettings::instance()->password(), SettingsDialog::passwordDigest(password));
    if (quick)
        QTRY_VERIFY(upload->urlDialog()->isVisible());
    else
        QTRY_VERIFY(upload->findChild<QPushButton*>("uploadBtn")->isEnabled());
    QCOMPARE(told().size(), 2);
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

void TestEditorHandover::finishLogsInAsEscapeDoes_data()
{
    QTest::addColumn<bool>("button");
    QTest::newRow("Escape") << false;
    QTest::newRow("finish button") << true;
}

// The finish button and Escape lead to the same flow: the dialog logs in, Upload becomes
// available, and so again after an earlier upload.
void TestEditorHandover::finishLogsInAsEscapeDoes()
{
    QFETCH(bool, button);
    startEditor();
    const auto finish = [this, button] {
        if (button)
            QTest::mouseClick(m_window->findChild<QPushButton*>("escButton"), Qt::LeftButton);
        else
            QTest::keyClick(m_window->findChild<QWidget*>("layerManager"), Qt::Key_Escape);
    };
    const int uploads = m_log.count("/api2/screenshot");
    RequestWatch probe;
    probe.arm();
    captureScreen();
    finish();

    QVERIFY(!m_window->isVisible());
    auto* upload = window<UploadDialog>();
    QVERIFY(upload->isVisible());
    QCOMPARE(probe.loginSinceArmed(), QString("login called"));
    auto* uploadBtn = upload->findChild<QPushButton*>("uploadBtn");
    // The stored account is good: Upload becomes available, nothing has been sent yet.
    QTRY_VERIFY(uploadBtn->isEnabled());
    QCOMPARE(m_log.count("/api2/screenshot"), uploads);

    QTest::mouseClick(uploadBtn, Qt::LeftButton);
    UrlDialog* address = upload->urlDialog();
    QTRY_VERIFY(address->isVisible());
    address->close();
    QTRY_VERIFY(!upload->isVisible());

    captureScreen();
    finish();
    QVERIFY(upload->isVisible());
    QTRY_VERIFY(uploadBtn->isEnabled());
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
