// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionmanager.h"
#include "httpfixture.h"
#include "kerborestclient.h"
#include "readonlydir.h"
#include "updatefixture.h"
#include "updaterenvironment.h"
#include "xmlreply.h"

#include <QDomNodeList>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The action manager against the real kerbo-server: what an update script does to an
// installation directory, and what it refuses to do.
class TestActionManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void currentGroupRunsInOrder();
    void commentsAndUnknownElementsArePassedOver();
    void progressGivesEachDownloadAnEqualShare_data();
    void progressGivesEachDownloadAnEqualShare();
    void failedDownloadLeavesTheTargetAndStops();
    void rmoptionWithoutKeyRemovesNothing();
    void pathsStayInsideTheInstallation_data();
    void pathsStayInsideTheInstallation();
    void programCodeNeedsItsOwnSignature_data();
    void programCodeNeedsItsOwnSignature();
    void withoutPublisherKeysNoProgramCodeIsInstalled();
    void emptyListEndsAtOnce();
    void unwritableTargetIsLeftAlone();
    void oversizedDownloadIsRefused();
    void stalledDownloadIsAborted();

private:
    struct Run
    {
        std::unique_ptr<ActionManager> manager;
        std::unique_ptr<QSignalSpy> ended, failed, mkdirFailed, progress;
        bool finish()
        {
            return QTest::qWaitFor([this] { return !ended->isEmpty() || !failed->isEmpty(); },
                                   20000);
        }
        int failure() const { return failed->isEmpty() ? 0 : failed->first().first().toInt(); }
    };
    // Runs every <current> group of script, served as release 111.
    Run run(const QByteArray& script, const QString& base = QString());
    static QString setting(const QString& key);

    std::unique_ptr<UpdateFixture> m_fixture;
};

void TestActionManager::init()
{
    QSettings("Kerbo", "Kerbo").clear();
    m_fixture = std::make_unique<UpdateFixture>();
    QVERIFY2(m_fixture->start(), qPrintable(m_fixture->server().log()));
    UpdaterEnvironment::setInstallDirForTesting(m_fixture->installDir());
}

void TestActionManager::cleanup()
{
    m_fixture.reset();
    ActionManager::setMaxDownloadSize(ActionManager::DefaultMaxDownloadSize);
    KerboRestClient::setIdleTimeout(30000);
}

TestActionManager::Run TestActionManager::run(const QByteArray& script, const QString& base)
{
    Run r;
    r.manager = std::make_unique<ActionManager>();
    r.ended = std::make_unique<QSignalSpy>(r.manager.get(), &ActionManager::signalProcessEnd);
    r.failed = std::make_unique<QSignalSpy>(r.manager.get(), &ActionManager::signalDownloadFailed);
    r.mkdirFailed =
        std::make_unique<QSignalSpy>(r.manager.get(), &ActionManager::signalMkdirFailed);
    r.progress = std::make_unique<QSignalSpy>(r.manager.get(), &ActionManager::signalProgress);
    r.manager->setDownloadBase(base.isEmpty() ? m_fixture->folderUrl(111) : base);
    r.manager->setReleaseVersion(111);
    const QDomNodeList groups =
        XmlReply::parse(QString::fromLatin1(script)).elementsByTagName("current");
    for (int i = 0; i < groups.size(); ++i)
        r.manager->addActions(groups.item(i));
    r.manager->start();
    return r;
}

QString TestActionManager::setting(const QString& key)
{
    QSettings settings("Kerbo", "Kerbo");
    return settings.value(key).toString();
}

void TestActionManager::currentGroupRunsInOrder()
{
    UpdateFixture& f = *m_fixture;
    const QByteArray program = UpdateFixture::script("new Kerbo");
    QVERIFY(f.install("Kerbo", UpdateFixture::script("old Kerbo")));
    QVERIFY(f.addFile(111, "Kerbo", program));
    QVERIFY(f.sign(111, "Kerbo", 111, UpdateFixture::publisherKey()));

    Run r = run(R"(<update><current>
        <mkdir path="plugins/extra"/>
        <download url="Kerbo" path="Kerbo"/>
        <option key="Autoupdate" value="true"/>
    </current></update>)");

    QVERIFY(r.finish());
    QCOMPARE(r.failure(), 0);
    QCOMPARE(r.ended->size(), 1);
    QVERIFY(QFileInfo(f.installed("plugins/extra")).isDir());
    QCOMPARE(f.read("Kerbo"), program);
    QCOMPARE(QFileInfo(f.installed("Kerbo")).permissions() & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                 QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup |
                 QFile::ReadOther | QFile::ExeOther);
    QCOMPARE(setting("Autoupdate"), QString("true"));
    // Nothing is left beside the file.
    QCOMPARE(QDir(f.installDir()).entryList(QDir::Files), QStringList({"Kerbo"}));
}

void TestActionManager::commentsAndUnknownElementsArePassedOver()
{
    UpdateFixture& f = *m_fixture;
    QVERIFY(f.addFile(111, "first.dat", "one"));
    QVERIFY(f.addFile(111, "second.dat", "two"));

    Run r = run(R"(<update><current>
        <download url="first.dat" path="data/first.dat"/>
        <!-- <download url="nowhere" path="nowhere"/> -->
        <Download url="nowhere" path="nowhere"/>
        <unknown url="nowhere" path="nowhere">text</unknown>
        loose text
        <download url="second.dat" path="data/second.dat"/>
    </current></update>)");

    QVERIFY(r.finish());
    QCOMPARE(r.failure(), 0);
    // Data needs no signature, and is not made executable.
    QCOMPARE(f.read("data/first.dat"), QByteArray("one"));
    QCOMPARE(f.read("data/second.dat"), QByteArray("two"));
    QVERIFY(!QFileInfo(f.installed("data/second.dat")).isExecutable());
    QVERIFY(!f.server().log().contains("nowhere"));
}

void TestActionManager::progressGivesEachDownloadAnEqualShare_data()
{
    QTest::addColumn<int>("downloads");
    QTest::addColumn<QList<int>>("marks");
    QTest::newRow("two") << 2 << QList<int>{50, 100};
    QTest::newRow("three") << 3 << QList<int>{33, 66, 99};
}

void TestActionManager::progressGivesEachDownloadAnEqualShare()
{
    QFETCH(int, downloads);
    QFETCH(QList<int>, marks);
    QByteArray script = "<update><current>";
    for (int i = 0; i < downloads; ++i) {
        const QString name = QString("part%1.dat").arg(i);
        // Large enough to arrive in several pieces.
        QVERIFY(m_fixture->addFile(111, name, QByteArray(3 * 1024 * 1024, char('a' + i))));
        script += QString(R"(<download url="%1" path="%1"/>)").arg(name).toLatin1();
    }
    Run r = run(script + "</current></update>");
    QVERIFY(r.finish());
    QCOMPARE(r.failure(), 0);

    QList<int> values;
    for (const QList<QVariant>& signal : *r.progress)
        values << signal.first().toInt();
    QVERIFY(!values.isEmpty());
    QVERIFY2(std::is_sorted(values.begin(), values.end()), qPrintable(QDebug::toString(values)));
    for (int mark : marks)
        QVERIFY2(values.contains(mark), qPrintable(QDebug::toString(values)));
    QCOMPARE(values.last(), marks.last());
}

void TestActionManager::failedDownloadLeavesTheTargetAndStops()
{
    UpdateFixture& f = *m_fixture;
    QVERIFY(f.install("data.dat", "old data"));
    QVERIFY(f.addFile(111, "first.dat", "one"));

    Run r = run(R"(<update><current>
        <download url="first.dat" path="first.dat"/>
        <download url="missing.dat" path="data.dat"/>
        <option key="AfterTheFailure" value="ran"/>
    </current></update>)");

    QVERIFY(r.finish());
    QCOMPARE(r.failure(), int(ActionManager::ReplyFailed));
    QTest::qWait(200);
    QVERIFY(r.ended->isEmpty());
    QCOMPARE(f.read("first.dat"), QByteArray("one"));
    QCOMPARE(f.read("data.dat"), QByteArray("old data"));
    QCOMPARE(setting("AfterTheFailure"), QString());
    QCOMPARE(QDir(f.installDir()).entryList(QDir::Files), QStringList({"data.dat", "first.dat"}));
}

void TestActionManager::rmoptionWithoutKeyRemovesNothing()
{
    {
        QSettings settings("Kerbo", "Kerbo");
        settings.setValue("Username", "ann@example.com");
        settings.setValue("Obsolete", "x");
    }
    Run r = run(R"(<update><current><rmoption/><rmoption key=""/><rmoption key="Obsolete"/>
        <option value="no key"/></current></update>)");
    QVERIFY(r.finish());
    QCOMPARE(setting("Username"), QString("ann@example.com"));
    QCOMPARE(setting("Obsolete"), QString());
    QCOMPARE(QSettings("Kerbo", "Kerbo").allKeys(), QStringList({"Username"}));
}

void TestActionManager::pathsStayInsideTheInstallation_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("allowed");
    // The installation holds "inner", a directory, "tolocal" -> inner, "toout" -> a directory
    // outside, "dangling" -> a missing path outside.
    for (const char* action : {"download", "mkdir"}) {
        const QString a = action;
        QTest::addRow("%s climbs out", action) << a << "../escaped" << false;
        QTest::addRow("%s climbs out in the middle", action) << a << "a/../../escaped" << false;
        QTest::addRow("%s absolute", action) << a << "/tmp/kerbo-escaped" << false;
        QTest::addRow("%s through a link out", action) << a << "toout/escaped" << false;
        QTest::addRow("%s through a dangling link", action) << a << "dangling/escaped" << false;
        QTest::addRow("%s climbs and comes back", action) << a << "a/../inner/x" << true;
        QTest::addRow("%s through a link inside", action) << a << "tolocal/x" << true;
    }
    QTest::newRow("download over a directory") << "download"
                                               << "inner" << false;
    QTest::newRow("download over a link out") << "download"
                                              << "toout" << false;
}

void TestActionManager::pathsStayInsideTheInstallation()
{
    QFETCH(QString, action);
    QFETCH(QString, path);
    QFETCH(bool, allowed);
    UpdateFixture& f = *m_fixture;
    QTemporaryDir outside(qEnvironmentVariable("KERBO_TEST_TMP") + "/outside-XXXXXX");
    QVERIFY(QDir().mkpath(f.installed("inner")));
    QVERIFY(QFile::link(f.installed("inner"), f.installed("tolocal")));
    QVERIFY(QFile::link(outside.path(), f.installed("toout")));
    QVERIFY(QFile::link(outside.path() + "/missing", f.installed("dangling")));
    QVERIFY(f.addFile(111, "file.dat", "data"));

    const QString element = action == "download"
                                ? QString(R"(<download url="file.dat" path="%1"/>)").arg(path)
                                : QString(R"(<mkdir path="%1"/>)").arg(path);
    Run r = run(("<update><current>" + element + "</current></update>").toUtf8());
    QVERIFY(r.finish());

    // Nothing ever lands outside.
    QVERIFY(QDir(outside.path()).isEmpty());
    QVERIFY(!QFileInfo::exists(QFileInfo(f.installDir()).path() + "/escaped"));
    QVERIFY(!QFileInfo::exists("/tmp/kerbo-escaped"));
    if (allowed) {
        QCOMPARE(r.failure(), 0);
        QVERIFY(r.mkdirFailed->isEmpty());
        QVERIFY(QFileInfo::exists(f.installed("inner/x")));
    } else if (action == "download") {
        QCOMPARE(r.failure(), int(ActionManager::TargetRefused));
        QVERIFY(r.ended->isEmpty());
    } else {
        // A refused directory is passed over.
        QCOMPARE(r.mkdirFailed->size(), 1);
        QCOMPARE(r.ended->size(), 1);
    }
}

void TestActionManager::programCodeNeedsItsOwnSignature_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("signedVersion");
    QTest::addColumn<bool>("signedAsOtherPath");
    QTest::addColumn<int>("signatureBytes"); // -1: as made; 0: no signature file
    QTest::addColumn<bool>("installed");

    const QString mine = UpdateFixture::publisherKey();
    const QString other = UpdateFixture::otherKey();
    const QByteArray script = UpdateFixture::script("new");
    const QByteArray elf = UpdateFixture::elf(4096);
    QTest::newRow("script, signed") << script << mine << 111 << false << -1 << true;
    QTest::newRow("ELF, signed") << elf << mine << 111 << false << -1 << true;
    QTest::newRow("script, unsigned") << script << mine << 111 << false << 0 << false;
    QTest::newRow("ELF, unsigned") << elf << mine << 111 << false << 0 << false;
    QTest::newRow("another key") << elf << other << 111 << false << -1 << false;
    QTest::newRow("an older release") << elf << mine << 110 << false << -1 << false;
    QTest::newRow("another path") << elf << mine << 111 << true << -1 << false;
    QTest::newRow("truncated") << elf << mine << 111 << false << 63 << false;
}

void TestActionManager::programCodeNeedsItsOwnSignature()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(int, signedVersion);
    QFETCH(bool, signedAsOtherPath);
    QFETCH(int, signatureBytes);
    QFETCH(bool, installed);
    UpdateFixture& f = *m_fixture;
    const QByteArray old = UpdateFixture::script("old");
    QVERIFY(f.install("bin/tool", old));
    QFile::setPermissions(f.installed("bin/tool"), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther);
    QVERIFY(f.addFile(111, "bin/tool", content));
    if (signatureBytes != 0) {
        // Signed as "linux/bin/tool" when the root is the folder above the release folder.
        const QString root = signedAsOtherPath ? QFileInfo(f.releaseDir(111)).path() : QString();
        QVERIFY(f.sign(111, "bin/tool", signedVersion, key, root));
    }
    if (signatureBytes > 0) {
        QFile sig(f.releaseDir(111) + "/bin/tool.sig");
        QVERIFY(sig.open(QIODevice::ReadWrite));
        QVERIFY(sig.resize(signatureBytes));
    }

    Run r =
        run(R"(<update><current><download url="bin/tool" path="bin/tool"/></current></update>)");
    QVERIFY(r.finish());

    if (installed) {
        QCOMPARE(r.failure(), 0);
        QCOMPARE(f.read("bin/tool"), content);
        QVERIFY(QFileInfo(f.installed("bin/tool")).isExecutable());
    } else {
        QCOMPARE(r.failure(), int(ActionManager::SignatureRefused));
        QCOMPARE(f.read("bin/tool"), old);
        QCOMPARE(QFileInfo(f.installed("bin/tool")).permissions() & 0x7777,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                     QFile::WriteUser | QFile::ExeUser | QFile::ReadOther);
        QCOMPARE(QDir(f.installed("bin")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"tool"}));
    }
}

void TestActionManager::withoutPublisherKeysNoProgramCodeIsInstalled()
{
    UpdateFixture& f = *m_fixture;
    QVERIFY(f.addFile(111, "Kerbo", UpdateFixture::elf(100)));
    QVERIFY(f.sign(111, "Kerbo", 111, UpdateFixture::publisherKey()));
    Run r;
    {
        // The same run as run() makes, on a manager that trusts no key.
        r.manager = std::make_unique<ActionManager>();
        r.manager->setPublisherKeys({});
        r.ended = std::make_unique<QSignalSpy>(r.manager.get(), &ActionManager::signalProcessEnd);
        r.failed =
            std::make_unique<QSignalSpy>(r.manager.get(), &ActionManager::signalDownloadFailed);
        r.manager->setDownloadBase(f.folderUrl(111));
        r.manager->setReleaseVersion(111);
        r.manager->addActions(
            XmlReply::parse(R"(<current><download url="Kerbo" path="Kerbo"/></current>)")
                .documentElement());
        r.manager->start();
    }
    QVERIFY(r.finish());
    QCOMPARE(r.failure(), int(ActionManager::SignatureRefused));
    QVERIFY(!QFileInfo::exists(f.installed("Kerbo")));
}

void TestActionManager::emptyListEndsAtOnce()
{
    ActionManager manager;
    QSignalSpy ended(&manager, &ActionManager::signalProcessEnd);
    manager.addActions(XmlReply::parse("<current/>").documentElement());
    manager.start();
    QCOMPARE(ended.size(), 1);
}

void TestActionManager::unwritableTargetIsLeftAlone()
{
    UpdateFixture& f = *m_fixture;
    QVERIFY(f.install("locked/data.dat", "old"));
    QVERIFY(f.addFile(111, "data.dat", "new"));
    if (!makeReadOnly(f.installed("locked")))
        QSKIP("cannot make a directory read-only here");
    Run r = run(
        R"(<update><current><download url="data.dat" path="locked/data.dat"/></current></update>)");
    const bool finished = r.finish();
    makeWritable(f.installed("locked"));
    QVERIFY(finished);
    QCOMPARE(r.failure(), int(ActionManager::WriteFailed));
    QCOMPARE(f.read("locked/data.dat"), QByteArray("old"));
}

void TestActionManager::oversizedDownloadIsRefused()
{
    UpdateFixture& f = *m_fixture;
    ActionManager::setMaxDownloadSize(1000);
    QVERIFY(f.install("big.dat", "old"));
    QVERIFY(f.addFile(111, "big.dat", QByteArray(5000, 'b')));
    Run r = run(R"(<update><current><download url="big.dat" path="big.dat"/></current></update>)");
    QVERIFY(r.finish());
    QCOMPARE(r.failure(), int(ActionManager::ReplyFailed));
    QCOMPARE(f.read("big.dat"), QByteArray("old"));
}

void TestActionManager::stalledDownloadIsAborted()
{
    // A peer that takes the request and never answers.
    HttpFixture silent;
    silent.setHandler([](const RecordedRequest&) { return std::nullopt; });
    KerboRestClient::setIdleTimeout(300);
    Run r = run(R"(<update><current><download url="slow.dat" path="slow.dat"/></current></update>)",
                silent.url() + "/downloads/versions/111/linux/");
    QVERIFY(r.finish());
    QCOMPARE(r.failure(), int(ActionManager::ReplyFailed));
    QVERIFY(!QFileInfo::exists(m_fixture->installed("slow.dat")));
}

QTEST_MAIN(TestActionManager)
#include "tst_actionmanager.moc"
