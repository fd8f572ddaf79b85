// SPDX-License-Identifier: GPL-3.0-or-later
#include "httpfixture.h"
#include "mainwindow.h"
#include "updatefixture.h"
#include "updaterenvironment.h"

#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QSettings>
#include <QTest>

#include <memory>

// The Updater's window from its start to its end, against the real kerbo-server: which
// version it updates to, which groups of the script apply, and what it leaves behind.
class TestUpdaterWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutArgumentExitsAtOnce();
    void looksAsDrawn();
    void nothingNewerEndsWithoutScriptOrRestart();
    void scriptComesFromTheNewestReleaseFolder();
    void groupsApplyByVersion_data();
    void groupsApplyByVersion();
    void stoppedUpdateSaysWhy_data();
    void stoppedUpdateSaysWhy();
    void deeplyNestedScriptReadsAsEmpty();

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
    // Kerbo as the Updater starts it: it only says that it ran.
    QVERIFY(m_fixture->install("Kerbo", "#!/bin/sh\ntouch \"$(dirname \"$0\")/kerbo-started\"\n"));
    QVERIFY(QFile::setPermissions(m_fixture->installed("Kerbo"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestUpdaterWindow::cleanup()
{
    m_window.reset();
    m_fixture.reset();
    QSettings("Kerbo", "Kerbo").clear();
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

void TestUpdaterWindow::nothingNewerEndsWithoutScriptOrRestart()
{
    QVERIFY(m_fixture->addScript(
        110, "<update><current><option key=\"Ran\" value=\"1\"/></current></update>"));
    QVERIFY(runUpdater("110"));
    QTest::qWait(300);
    QVERIFY(!m_fixture->server().log().contains("update.xml"));
    QVERIFY(!kerboStarted());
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
    QVERIFY(runUpdater("110"));
    QCOMPARE(service.requests().size(), 2);
    QCOMPARE(service.requests().at(0).target, QByteArray("/api2/version?"));
    QCOMPARE(service.requests().at(1).target,
             QByteArray("/downloads/versions/111/linux/update.xml?"));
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

    QVERIFY(runUpdater(from));
    QCOMPARE(setting("successful_update"), QString("true"));
    QCOMPARE(m_window->findChild<QProgressBar*>("progressBar")->value(), 100);
    QTRY_VERIFY(kerboStarted());
    QStringList set;
    for (const QString& key : QSettings("Kerbo", "Kerbo").allKeys())
        if (key != "ServiceUrl" && key != "successful_update")
            set << key;
    std::sort(ran.begin(), ran.end());
    std::sort(set.begin(), set.end());
    QCOMPARE(set, ran);
    if (ran.contains("Order"))
        QCOMPARE(setting("Order"), QString("current"));
}

void TestUpdaterWindow::stoppedUpdateSaysWhy_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: not on the service
    QTest::addColumn<QString>("says");
    QTest::newRow("missing file") << QByteArray()
                                  << "Update failed: a file could not be downloaded";
    QTest::newRow("unsigned program")
        << UpdateFixture::script("evil") << "Update failed: the signature was refused";
}

void TestUpdaterWindow::stoppedUpdateSaysWhy()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, says);
    if (!file.isEmpty())
        QVERIFY(m_fixture->addFile(111, "Kerbo", file));
    QVERIFY(m_fixture->addScript(
        111, R"(<update><current><download url="Kerbo" path="Kerbo"/></current></update>)"));
    const QByteArray before = m_fixture->read("Kerbo");

    m_window = std::make_unique<MainWindow>("110");
    m_window->show();
    auto* label = m_window->findChild<QLabel*>("label");
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), says, 20000);
    // All of it can be read.
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(m_window->isVisible());
    // It stays through a change of language.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_window.get(), &change);
    QCOMPARE(label->text(), says);
    QCOMPARE(setting("successful_update"), QString("false"));
    QCOMPARE(m_fixture->read("Kerbo"), before);
    QVERIFY(!kerboStarted());
    // Closing the window ends the run, as before.
    m_window->close();
    QVERIFY(!m_window->isVisible());
}

void TestUpdaterWindow::deeplyNestedScriptReadsAsEmpty()
{
    QByteArray script = "<update><current><option key=\"Deep\" value=\"ran\"/></current>";
    for (int i = 0; i < 200; ++i)
        script += "<a>";
    for (int i = 0; i < 200; ++i)
        script += "</a>";
    QVERIFY(m_fixture->addScript(111, script + "</update>"));
    QVERIFY(runUpdater("110"));
    QCOMPARE(setting("Deep"), QString());
}

QTEST_MAIN(TestUpdaterWindow)
#include "tst_updaterwindow.moc"
