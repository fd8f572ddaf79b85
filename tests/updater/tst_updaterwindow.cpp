// SPDX-License-Identifier: GPL-3.0-or-later
#include "handover.h"
#include "httpfixture.h"
#include "mainwindow.h"
#include "translations.h"
#include "updatefixture.h"
#include "updaterenvironment.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QSettings>
#include <QTest>

#include <memory>

// The Updater's window from its start to its end, against the real kerbo-server: which
// version it updates to, which groups of the script apply, what it refuses, what it says then,
// and that closing it brings Kerbo back.
class TestUpdaterWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutArgumentExitsAtOnce();
    void looksAsDrawn();
    void labelFitsInEveryLanguage_data();
    void labelFitsInEveryLanguage();
    void nothingNewerSaysSoAndBringsKerboBack();
    void scriptComesFromTheNewestReleaseFolder();
    void groupsApplyByVersion_data();
    void groupsApplyByVersion();
    void stoppedUpdateSaysWhy_data();
    void stoppedUpdateSaysWhy();
    void deeplyNestedScriptIsAFailure();
    void refusesToRunAsRoot();
    void aServiceThatDripsMeetsTheDeadline();

private:
    // Shows the window for fromVersion and waits until it has closed (or timed out).
    bool runUpdater(const QString& fromVersion);
    bool kerboStarted() const { return QFileInfo::exists(m_fixture->installed("kerbo-started")); }
    static QString setting(const QString& key)
    {
        return QSettings("Kerbo", "Kerbo").value(key).toString();
    }
    static void store(const QString& key, const QString& value)
    {
        QSettings settings("Kerbo", "Kerbo");
        settings.setValue(key, value);
    }

    std::unique_ptr<UpdateFixture> m_fixture;
    std::unique_ptr<MainWindow> m_window;
};

void TestUpdaterWindow::initTestCase()
{
    // The tests may run as root (a container's only user); the Updater is tried as a user.
    HandOver::setRunsAsRootForTesting(false);
    Q_INIT_RESOURCE(kerbo);
    Q_INIT_RESOURCE(updater);
}

void TestUpdaterWindow::init()
{
    m_fixture = std::make_unique<UpdateFixture>();
    QVERIFY2(m_fixture->start(), qPrintable(m_fixture->server().log()));
    UpdaterEnvironment::setInstallDirForTesting(m_fixture->installDir());
    store("ServiceUrl", m_fixture->server().baseUrl());
    // What Kerbo leaves when it hands over.
    store("successful_update", "false");
    // Kerbo as the Updater starts it: it only says that it ran. It reports 111, so a run that
    // does not replace it can end.
    QVERIFY(m_fixture->install("Kerbo", UpdateFixture::kerbo(111)));
    QVERIFY(QFile::setPermissions(m_fixture->installed("Kerbo"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestUpdaterWindow::cleanup()
{
    m_window.reset();
    m_fixture.reset();
    QSettings("Kerbo", "Kerbo").clear();
    HandOver::setRunsAsRootForTesting(false);
    MainWindow::setCheckDeadline(120000);
}

bool TestUpdaterWindow::runUpdater(const QString& fromVersion)
{
    m_window = std::make_unique<MainWindow>(fromVersion);
    m_window->show();
    return QTest::qWaitFor([this] { return !m_window->isVisible(); }, 20000);
}

void TestUpdaterWindow::withoutArgumentExitsAtOnce()
{
    QProcess updater;
    updater.start(KERBO_UPDATER_PROGRAM, {});
    QVERIFY(updater.waitForFinished(10000));
    QCOMPARE(updater.exitStatus(), QProcess::NormalExit);
    QCOMPARE(updater.exitCode(), 0);
    QVERIFY(updater.readAll().isEmpty());
}

void TestUpdaterWindow::labelFitsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringLiteral(KERBO_TEST_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

// The window and its label have the drawn, fixed sizes: every language's text fits in them.
void TestUpdaterWindow::labelFitsInEveryLanguage()
{
    QFETCH(QString, language);
    Translations::setDirectory(QStringLiteral(KERBO_TEST_TRANSLATIONS));
    QVERIFY(Translations::load(QLocale(language)));
    MainWindow window("110");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* label = window.findChild<QLabel*>("label");
    QVERIFY(label);
    const QString pictures = QStringLiteral(KERBO_TEST_PICTURES "/") + language;
    QDir().mkpath(pictures);
    window.grab().save(pictures + QStringLiteral("/updater.png"));
    QVERIFY2(label->text() != QLatin1String("Updating Kerbo"), "the label is not translated");
    QVERIFY2(label->sizeHint().width() <= label->width(),
             qPrintable(QString("\"%1\" needs %2 of %3 pixels")
                            .arg(label->text())
                            .arg(label->sizeHint().width())
                            .arg(label->width())));
    Translations::load(QLocale::c());
}

void TestUpdaterWindow::looksAsDrawn()
{
    MainWindow window("110");
    QCOMPARE(window.size(), QSize(370, 80));
    QCOMPARE(window.minimumSize(), QSize(370, 80));
    QCOMPARE(window.maximumSize(), QSize(370, 80));
    QCOMPARE(window.windowTitle(), QString("Kerbo"));
    QVERIFY(!window.windowIcon().isNull());
    auto* bar = window.findChild<QProgressBar*>("progressBar");
    auto* label = window.findChild<QLabel*>("label");
    QVERIFY(bar && label);
    QCOMPARE(bar->geometry(), QRect(20, 40, 331, 23));
    QCOMPARE(bar->value(), 24);
    QCOMPARE(label->geometry(), QRect(20, 10, 161, 21));
    QCOMPARE(label->text(), QString("Updating Kerbo"));
    QVERIFY(QFile::exists(":/images/loading.gif"));
    QVERIFY(QFile::exists(":/images/kerbo-panel-bg.png"));
}

void TestUpdaterWindow::nothingNewerSaysSoAndBringsKerboBack()
{
    QVERIFY(m_fixture->addScript(
        110, "<update><current><option key=\"Ran\" value=\"1\"/></current></update>"));
    m_window = std::make_unique<MainWindow>("110");
    m_window->show();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->failureText().contains("no newer version"), 20000);
    QVERIFY(!m_fixture->server().log().contains("update.xml"));
    QVERIFY(!kerboStarted());
    m_window->close();
    QTRY_VERIFY(kerboStarted());
    QCOMPARE(setting("successful_update"), QString("false"));
    QCOMPARE(setting("Ran"), QString());
}

void TestUpdaterWindow::scriptComesFromTheNewestReleaseFolder()
{
    HttpFixture service;
    service.setHandler([](const RecordedRequest& request) {
        if (request.target.startsWith("/api2/version"))
            return HttpFixture::reply(200, "<response><version>111</version></response>");
        return HttpFixture::reply(200, "<update/>");
    });
    store("ServiceUrl", service.url());
    m_window = std::make_unique<MainWindow>("110");
    m_window->show();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->failureText().isEmpty(), 20000);
    QCOMPARE(service.requests().size(), 3);
    QCOMPARE(service.requests().at(0).target, QByteArray("/api2/version?"));
    QCOMPARE(service.requests().at(1).target,
             QByteArray("/downloads/versions/111/linux/update.manifest?"));
    QCOMPARE(service.requests().at(2).target,
             QByteArray("/downloads/versions/111/linux/update.xml?"));
    // What it served is no signed manifest.
    QVERIFY2(m_window->failureText().contains("not signed"), qPrintable(m_window->failureText()));
}

void TestUpdaterWindow::groupsApplyByVersion_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("ran");

    const QByteArray groups = R"(<update>
        <till version="111"><option key="Till111" value="ran"/></till>
        <till version="105"><option key="Till105" value="ran"/></till>
        <current><option key="Current" value="ran"/></current>
        <till><option key="TillNothing" value="ran"/></till>
    </update>)";
    QTest::newRow("from 110") << "110" << groups << QStringList{"Till111", "Current"};
    QTest::newRow("not a number counts as 0")
        << "one-ten" << groups << QStringList{"Till111", "Till105", "Current"};
    QTest::newRow("no group applies")
        << "110"
        << QByteArray(R"(<update><till version="110"><option key="Till110" value="ran"/></till>
                         <till version="99"><option key="Till99" value="ran"/></till></update>)")
        << QStringList();
    // The tills run first, in document order, whatever the order of the groups.
    QTest::newRow("current after the tills")
        << "100" << QByteArray(R"(<update><current><option key="Order" value="current"/></current>
                         <till version="200"><option key="Order" value="till"/></till></update>)")
        << QStringList{"Order"};
}

void TestUpdaterWindow::groupsApplyByVersion()
{
    QFETCH(QString, from);
    QFETCH(QByteArray, script);
    QFETCH(QStringList, ran);
    QVERIFY(m_fixture->addScript(111, script));
    QVERIFY(m_fixture->addManifest(111));

    QVERIFY(runUpdater(from));
    QCOMPARE(setting("successful_update"), QString("true"));
    QCOMPARE(m_window->findChild<QProgressBar*>("progressBar")->value(), 100);
    QTRY_VERIFY(kerboStarted());
    QStringList set;
    for (const QString& key : QSettings("Kerbo", "Kerbo").allKeys())
        if (key != "ServiceUrl" && key != "successful_update" && key != "update_version")
            set << key;
    std::sort(ran.begin(), ran.end());
    std::sort(set.begin(), set.end());
    QCOMPARE(set, ran);
    if (ran.contains("Order"))
        QCOMPARE(setting("Order"), QString("current"));
}

void TestUpdaterWindow::stoppedUpdateSaysWhy_data()
{
    // What release 111 is on the service: the file served as Kerbo (empty: none), the script
    // (empty: none), and how its manifest is signed.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("manifest"); // "signed", "none", "other key", "as 110", "before"
    QTest::addColumn<QString>("says");
    const QByteArray script =
        R"(<update><current><download url="Kerbo" path="Kerbo"/></current></update>)";
    const QByteArray kerbo = UpdateFixture::kerbo(111) + "# new\n";
    QTest::newRow("missing file") << QByteArray() << script << "signed"
                                  << "Update failed: a file could not be downloaded";
    QTest::newRow("tampered file") << UpdateFixture::script("evil") << script << "signed"
                                   << "Update refused: Kerbo is not the file the release names";
    QTest::newRow("no manifest") << kerbo << script << "none"
                                 << "Update refused: the release is not signed by the publisher";
    QTest::newRow("manifest of another key")
        << kerbo << script << "other key"
        << "Update refused: the release is not signed by the publisher";
    QTest::newRow("an older release replayed")
        << kerbo << script << "as 110"
        << "Update refused: the release offered as 111 is signed as 110";
    QTest::newRow("script changed after signing")
        << kerbo << script << "before"
        << "Update refused: the update script is not the one the publisher signed";
    QTest::newRow("no script") << kerbo << QByteArray() << "signed"
                               << "Update failed: the update script could not be downloaded";
    // A long name: the window grows to show all of it.
    QTest::newRow("a long file name")
        << kerbo
        << QByteArray(
               R"(<update><current><download url="Kerbo" path="plugins/a-rather-long-folder-name/and-a-file-name-that-takes-a-whole-line-of-its-own.so"/></current></update>)")
        << "signed"
        << "Update refused: "
           "plugins/a-rather-long-folder-name/"
           "and-a-file-name-that-takes-a-whole-line-of-its-own.so is not part of the signed "
           "release";
}

void TestUpdaterWindow::stoppedUpdateSaysWhy()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, script);
    QFETCH(QString, manifest);
    QFETCH(QString, says);
    UpdateFixture& f = *m_fixture;
    const QByteArray signedKerbo = UpdateFixture::kerbo(111) + "# new\n";
    QVERIFY(f.addFile(111, "Kerbo", signedKerbo));
    if (!script.isEmpty())
        QVERIFY(f.addScript(111, manifest == "before" ? QByteArray("<update/>") : script));
    ReleaseManifest signedManifest = f.manifestOf(111, {"Kerbo"});
    if (manifest == "as 110")
        signedManifest.version = 110;
    if (manifest != "none")
        QVERIFY(f.addManifest(111, signedManifest,
                              manifest == "other key" ? UpdateFixture::otherKey()
                                                      : UpdateFixture::publisherKey()));
    if (!script.isEmpty())
        QVERIFY(f.addScript(111, script));
    QFile::remove(f.releaseDir(111) + "/Kerbo");
    if (!file.isEmpty())
        QVERIFY(f.addFile(111, "Kerbo", file));
    const QByteArray before = f.read("Kerbo");

    m_window = std::make_unique<MainWindow>("110");
    m_window->show();
    auto* label = m_window->findChild<QLabel*>("label");
    QTRY_COMPARE_WITH_TIMEOUT(m_window->failureText(), says, 20000);
    QVERIFY(label->text().startsWith(says));
    // All of it can be read, inside the window.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    QVERIFY(m_window->rect().contains(label->geometry()));
    QCOMPARE(m_window->width(), 370);
    QVERIFY(m_window->isVisible());
    // It stays through a change of language.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_window.get(), &change);
    QVERIFY(label->text().startsWith(says));
    QCOMPARE(setting("successful_update"), QString("false"));
    QCOMPARE(f.read("Kerbo"), before);
    QCOMPARE(QDir(f.installDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"Kerbo"}));
    QVERIFY(!kerboStarted());
    // Closing the window brings the old Kerbo back.
    m_window->close();
    QTRY_VERIFY(kerboStarted());
}

void TestUpdaterWindow::deeplyNestedScriptIsAFailure()
{
    QByteArray script = "<update><current><option key=\"Deep\" value=\"ran\"/></current>";
    for (int i = 0; i < 200; ++i)
        script += "<a>";
    for (int i = 0; i < 200; ++i)
        script += "</a>";
    QVERIFY(m_fixture->addScript(111, script + "</update>"));
    QVERIFY(m_fixture->addManifest(111));
    m_window = std::make_unique<MainWindow>("110");
    m_window->show();
    QTRY_COMPARE_WITH_TIMEOUT(m_window->failureText(),
                              QString("Update failed: the update script cannot be read"), 20000);
    QCOMPARE(setting("Deep"), QString());
}

void TestUpdaterWindow::refusesToRunAsRoot()
{
    HandOver::setRunsAsRootForTesting(true);
    HttpFixture service;
    service.setHandler(HttpFixture::answer("<response><version>111</version></response>"));
    store("ServiceUrl", service.url());
    m_window = std::make_unique<MainWindow>("110");
    m_window->show();
    // Said at once, before any request.
    QCOMPARE(m_window->failureText(), QString("Update refused: the Updater does not run as root"));
    QTest::qWait(200);
    QVERIFY(service.requests().isEmpty());
    m_window->close();
    QTRY_VERIFY(kerboStarted());
}

void TestUpdaterWindow::aServiceThatDripsMeetsTheDeadline()
{
    // A version answer one byte at a time: never idle, never done.
    HttpFixture service;
    QList<QByteArray> pieces = {"HTTP/1.1 200 OK\r\nContent-Length: 4000\r\n\r\n"};
    for (int i = 0; i < 4000; ++i)
        pieces << " ";
    service.setHandler(HttpFixture::trickle(pieces, 50));
    store("ServiceUrl", service.url());
    MainWindow::setCheckDeadline(500);
    m_window = std::make_unique<MainWindow>("110");
    m_window->show();
    QTRY_COMPARE_WITH_TIMEOUT(m_window->failureText(),
                              QString("Update failed: the service did not answer in time"), 20000);
    m_window->close();
    QTRY_VERIFY(kerboStarted());
}

QTEST_MAIN(TestUpdaterWindow)
#include "tst_updaterwindow.moc"
