// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorprobe.h"
#include "handover.h"
#include "kerboserverfixture.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "kerboupdate.h"
#include "readonlydir.h"
#include "servicereply.h"
#include "updaterlauncher.h"

#include <QApplication>
#include <QChildEvent>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Ends the event loop shortly after the service has told the outcome of a request and Kerbo
// has made its choice (no Updater on its way up): each request's client is a child of the
// service from the request on, and goes once the outcome has been told. Queued, so the
// window's own slot has run (and maybe quit) before the test looks.
class AnswerWatch : public QObject
{
public:
    explicit AnswerWatch(QObject* window)
    {
        KerboService::instance()->installEventFilter(this);
        m_settled.setInterval(300);
        connect(&m_settled, &QTimer::timeout, this, [window] {
            const auto* launcher = window->findChild<UpdaterLauncher*>();
            if (!launcher || !launcher->isRunning())
                QCoreApplication::exit(1);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            connect(
                static_cast<QChildEvent*>(event)->child(), &QObject::destroyed, this,
                [this] { m_settled.start(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer m_settled;
};
} // namespace

// What Kerbo does with the newest version the real kerbo-server reports, on a real X display
// with a tray (the update balloon is a tray message). The installation directory has blanks in
// its path, and its Updater only notes how it was started and takes the Updater's running lock,
// as the real one does once its window is up.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reactsToTheNewestVersion_data();
    void reactsToTheNewestVersion();
    void theOfferHandsOver_data();
    void theOfferHandsOver();
    void onlyTheFirstAnswerCounts();
    void systemInstallationPointsToThePackageManager();
    void rootNeverHandsOver();
    void anUpdaterThatDoesNotComeUpKeepsKerbo_data();
    void anUpdaterThatDoesNotComeUpKeepsKerbo();

private:
    enum class Outcome { Quit, Running, NoAnswer };
    // Starts Kerbo and runs its event loop until it quits, or shortly after the service's
    // version answer has been handled.
    Outcome startKerbo();
    // Runs the event loop until Kerbo quits.
    static bool quits(const std::function<void()>& action);
    QStringList updaterArguments() const;
    static QString setting(const QString& key);
    static QStringList trayTexts(const EditorProbe& probe);
    static int balloons();
    void setNewestVersion(int version);
    void writeUpdater(const QByteArray& content, QFile::Permissions permissions);
    static QMessageBox* shownBox();

    KerboServerFixture m_server;
    std::unique_ptr<QTemporaryDir> m_install;
    std::unique_ptr<MainWindow> m_window;
};

void TestUpdateCheck::initTestCase()
{
    Q_INIT_RESOURCE(kerbo);
    // The tests may run as root (a container's only user); the hand-over is tried as a user.
    HandOver::setRunsAsRootForTesting(false);
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
}

void TestUpdateCheck::init()
{
    QSettings("Kerbo", "Kerbo").clear();
    KerboSettings::instance()->setUsername("ann@example.com");
    KerboSettings::instance()->setAutostart("true");
    QDir(m_server.downloadsDir() + "/versions").removeRecursively();
    QDir().mkpath(qEnvironmentVariable("KERBO_TEST_TMP") + "/my programs");
    m_install = std::make_unique<QTemporaryDir>(qEnvironmentVariable("KERBO_TEST_TMP") +
                                                "/my programs/kerbo XXXXXX");
    QFile::remove(qEnvironmentVariable("KERBO_TEST_TMP") + "/updater-args");
    QFile::remove(HandOver::runningLockPath());
    writeUpdater("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$KERBO_TEST_TMP/updater-args\"\n"
                 "printf '%s\\n' $$ Updater \"$(hostname)\" > '" +
                     QFile::encodeName(HandOver::runningLockPath()) + "'\n",
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    KerboUpdate::setInstallDirForTesting(m_install->path());
}

void TestUpdateCheck::writeUpdater(const QByteArray& content, QFile::Permissions permissions)
{
    QFile updater(m_install->filePath("Updater"));
    QVERIFY(updater.open(QIODevice::WriteOnly | QIODevice::Truncate));
    updater.write(content);
    updater.close();
    QVERIFY(updater.setPermissions(permissions));
}

QMessageBox* TestUpdateCheck::shownBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

void TestUpdateCheck::cleanup()
{
    HandOver::setRunsAsRootForTesting(false);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(widget))
            widget->close();
    m_window.reset();
    makeWritable(m_install->path());
    m_install.reset();
}

void TestUpdateCheck::setNewestVersion(int version)
{
    QVERIFY(
        m_server.addDownload(QString("versions/%1/linux/update.xml").arg(version), "<update/>"));
}

TestUpdateCheck::Outcome TestUpdateCheck::startKerbo()
{
    KerboService::instance()->setBaseUrl(m_server.baseUrl());
    m_window = std::make_unique<MainWindow>();
    // The application's own loop, as Kerbo runs it: QCoreApplication::exit() ends it (and
    // would leave a nested loop ended for good).
    AnswerWatch guard(m_window.get());
    QTimer::singleShot(20000, &guard, [] { QCoreApplication::exit(2); });
    switch (QCoreApplication::exec()) {
    case 0:
        return Outcome::Quit;
    case 1:
        return Outcome::Running;
    default:
        return Outcome::NoAnswer;
    }
}

bool TestUpdateCheck::quits(const std::function<void()>& action)
{
    QObject guard;
    QTimer::singleShot(0, &guard, action);
    QTimer::singleShot(20000, &guard, [] { QCoreApplication::exit(1); });
    // Kerbo either quits once the Updater is up, or stays and says why.
    QTimer stayed;
    connect(&stayed, &QTimer::timeout, &guard, [] {
        if (shownBox())
            QCoreApplication::exit(1);
    });
    stayed.start(50);
    return QCoreApplication::exec() == 0;
}

QStringList TestUpdateCheck::updaterArguments() const
{
    QFile file(qEnvironmentVariable("KERBO_TEST_TMP") + "/updater-args");
    if (!QTest::qWaitFor([&file] { return file.exists() && file.size() > 0; }, 5000) ||
        !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QString TestUpdateCheck::setting(const QString& key)
{
    QSettings settings("Kerbo", "Kerbo");
    return settings.contains(key) ? settings.value(key).toString() : QString("(absent)");
}

QStringList TestUpdateCheck::trayTexts(const EditorProbe& probe)
{
    QStringList texts;
    for (QAction* action : probe.trayMenu()->actions())
        texts << (action->isSeparator() ? QString("--") : action->text());
    return texts;
}

int TestUpdateCheck::balloons()
{
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        shown += widget->inherits("QBalloonTip") && widget->isVisible();
    return shown;
}

void TestUpdateCheck::reactsToTheNewestVersion_data()
{
    QTest::addColumn<int>("newest");
    QTest::addColumn<QString>("autoupdate");
    QTest::addColumn<QString>("pendingBefore");
    QTest::addColumn<QString>("failedBefore");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("handsOver");
    QTest::addColumn<bool>("offers");
    QTest::addColumn<QString>("pendingAfter");
    QTest::addColumn<QString>("failedAfter");

    const QString absent = "(absent)";
    QTest::newRow("same version") << 110 << "true" << absent << absent << false << false << false
                                  << absent << absent;
    QTest::newRow("newer, automatic")
        << 111 << "true" << absent << absent << false << true << false << "false" << absent;
    QTest::newRow("newer, offered")
        << 111 << "false" << absent << absent << false << false << true << absent << absent;
    // The last hand-over did not finish: that version is remembered and the marker goes. The
    // user's autostart stays as it was.
    QTest::newRow("newer after a failed update")
        << 111 << "false"
        << "false" << absent << false << false << true << absent << "111";
    // ... and is never handed over by itself again, only offered.
    QTest::newRow("newer, automatic, after a failed update")
        << 111 << "true"
        << "false" << absent << false << false << true << absent << "111";
    QTest::newRow("newer, automatic, the version that failed before")
        << 111 << "true" << absent << "111" << false << false << true << absent << "111";
    QTest::newRow("newer, automatic, after another version failed")
        << 112 << "true" << absent << "111" << false << true << false << "false"
        << "111";
    QTest::newRow("same version after a failed update")
        << 110 << "false"
        << "false" << absent << false << false << false << "false" << absent;
    // A system installation is offered, never handed over, and its settings stay as they are.
    QTest::newRow("newer, read-only installation")
        << 111 << "true"
        << "false" << absent << true << false << true << "false" << absent;
}

void TestUpdateCheck::reactsToTheNewestVersion()
{
    QFETCH(int, newest);
    QFETCH(QString, autoupdate);
    QFETCH(QString, pendingBefore);
    QFETCH(QString, failedBefore);
    QFETCH(bool, readOnly);
    QFETCH(bool, handsOver);
    QFETCH(bool, offers);
    QFETCH(QString, pendingAfter);
    QFETCH(QString, failedAfter);
    setNewestVersion(newest);
    if (failedBefore != "(absent)")
        KerboSettings::instance()->setValue("failed_update", failedBefore);
    KerboSettings::instance()->setAutoupdate(autoupdate);
    if (pendingBefore != "(absent)")
        KerboSettings::instance()->setValue("successful_update", pendingBefore);
    if (readOnly && !makeReadOnly(m_install->path()))
        QSKIP("cannot make a directory read-only here");

    const Outcome outcome = startKerbo();
    QVERIFY(outcome != Outcome::NoAnswer);
    QCOMPARE(outcome == Outcome::Quit, handsOver);
    if (handsOver)
        QCOMPARE(updaterArguments(), QStringList({m_install->filePath("Updater"), "110"}));
    else
        QVERIFY(!QFile::exists(qEnvironmentVariable("KERBO_TEST_TMP") + "/updater-args"));

    const EditorProbe probe(m_window.get());
    QStringList menu = {"Capture screen Ctrl+Win+D",
                        "Capture region Ctrl+Win+R",
                        "Capture window Ctrl+Win+W",
                        "Settings",
                        "Help",
                        "Recent uploads",
                        "--",
                        "&Quit"};
    if (offers)
        menu << "--"
             << "&Update new version";
    QCOMPARE(trayTexts(probe), menu);
    if (offers)
        QTRY_COMPARE(balloons(), 1);
    else
        QCOMPARE(balloons(), 0);
    QCOMPARE(setting("successful_update"), pendingAfter);
    QCOMPARE(setting("failed_update"), failedAfter);
    if (handsOver)
        QCOMPARE(setting("update_version"), QString::number(newest));
    // Never switched off because of an update.
    QCOMPARE(setting("Autostart"), QString("true"));
}

void TestUpdateCheck::theOfferHandsOver_data()
{
    QTest::addColumn<bool>("balloon");
    QTest::newRow("balloon clicked") << true;
    QTest::newRow("menu entry") << false;
}

void TestUpdateCheck::theOfferHandsOver()
{
    QFETCH(bool, balloon);
    setNewestVersion(111);
    KerboSettings::instance()->setAutoupdate("false");
    QCOMPARE(startKerbo(), Outcome::Running);
    const EditorProbe probe(m_window.get());
    QVERIFY(quits([&] {
        if (balloon)
            emit probe.tray()->messageClicked();
        else
            probe.trayAction("&Update new version")->trigger();
    }));
    QCOMPARE(updaterArguments(), QStringList({m_install->filePath("Updater"), "110"}));
    QCOMPARE(setting("successful_update"), QString("false"));
}

void TestUpdateCheck::onlyTheFirstAnswerCounts()
{
    setNewestVersion(110);
    KerboSettings::instance()->setAutoupdate("false");
    QCOMPARE(startKerbo(), Outcome::Running);
    // A newer version, told to another request of the program, is no answer to the window.
    setNewestVersion(111);
    QSignalSpy version(KerboService::instance()->getVersion(), &ServiceReply::getversion);
    QTRY_COMPARE(version.size(), 1);
    QCOMPARE(version.first().first().toInt(), 111);
    QCoreApplication::processEvents();
    QCOMPARE(trayTexts(EditorProbe(m_window.get())).last(), QString("&Quit"));
    QCOMPARE(balloons(), 0);
}

void TestUpdateCheck::systemInstallationPointsToThePackageManager()
{
    setNewestVersion(111);
    KerboSettings::instance()->setAutoupdate("true");
    if (!makeReadOnly(m_install->path()))
        QSKIP("cannot make a directory read-only here");
    QCOMPARE(startKerbo(), Outcome::Running);
    const EditorProbe probe(m_window.get());
    QVERIFY(!quits([&] { probe.trayAction("&Update new version")->trigger(); }));

    QMessageBox* notice = shownBox();
    QVERIFY(notice);
    QVERIFY2(notice->informativeText().contains("package manager"),
             qPrintable(notice->informativeText()));
    notice->close();
    QVERIFY(!QFile::exists(qEnvironmentVariable("KERBO_TEST_TMP") + "/updater-args"));
    QCOMPARE(setting("successful_update"), QString("(absent)"));
}

void TestUpdateCheck::rootNeverHandsOver()
{
    HandOver::setRunsAsRootForTesting(true);
    setNewestVersion(111);
    KerboSettings::instance()->setAutoupdate("true");
    QCOMPARE(startKerbo(), Outcome::Running);
    const EditorProbe probe(m_window.get());
    QVERIFY(!quits([&] { probe.trayAction("&Update new version")->trigger(); }));
    QMessageBox* notice = shownBox();
    QVERIFY(notice);
    QVERIFY2(notice->informativeText().contains("root"), qPrintable(notice->informativeText()));
    QVERIFY(!QFile::exists(qEnvironmentVariable("KERBO_TEST_TMP") + "/updater-args"));
    QCOMPARE(setting("successful_update"), QString("(absent)"));
}

void TestUpdateCheck::anUpdaterThatDoesNotComeUpKeepsKerbo_data()
{
    QTest::addColumn<QByteArray>("updater"); // empty: none at all
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no Updater") << QByteArray() << false << "there is no Updater";
    QTest::newRow("a text file in its place")
        << QByteArray("not a program\n") << false << "the Updater cannot be run";
    QTest::newRow("an Updater that ends at once")
        << QByteArray("#!/bin/sh\nexit 1\n") << true << "the Updater ended as soon as it started";
}

void TestUpdateCheck::anUpdaterThatDoesNotComeUpKeepsKerbo()
{
    QFETCH(QByteArray, updater);
    QFETCH(bool, executable);
    QFETCH(QString, reason);
    if (updater.isEmpty())
        QVERIFY(QFile::remove(m_install->filePath("Updater")));
    else
        writeUpdater(updater, QFile::ReadOwner | QFile::WriteOwner |
                                  (executable ? QFile::ExeOwner : QFile::Permissions()));
    setNewestVersion(111);
    KerboSettings::instance()->setAutoupdate("false");
    QCOMPARE(startKerbo(), Outcome::Running);
    const EditorProbe probe(m_window.get());
    // Kerbo stays, and says why.
    QVERIFY(!quits([&] { probe.trayAction("&Update new version")->trigger(); }));
    QMessageBox* box = shownBox();
    QVERIFY(box);
    QCOMPARE(box->text(), QString("The update could not start."));
    QVERIFY2(box->informativeText().contains(reason), qPrintable(box->informativeText()));
    QCOMPARE(box->windowTitle(), QString("Kerbo"));
    // Nothing was handed over; this version is not handed over by itself again.
    QCOMPARE(setting("successful_update"), QString("(absent)"));
    QCOMPARE(setting("failed_update"), QString("111"));
    QCOMPARE(setting("Autostart"), QString("true"));
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck_x11.moc"
