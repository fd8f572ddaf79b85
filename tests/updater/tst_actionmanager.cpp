// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionmanager.h"
#include "httpfixture.h"
#include "installtransaction.h"
#include "kerborestclient.h"
#include "readonlydir.h"
#include "updatefixture.h"
#include "updaterenvironment.h"
#include "xmlreply.h"

#include <QDirIterator>
#include <QDomNodeList>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The action manager against the real kerbo-server: what an update script of a signed release
// does to an installation directory, and what it refuses to do. Every installation holds a
// stand-in Kerbo that reports 111 unless a test says otherwise, so a run can end.
class TestActionManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void currentGroupRunsInOrder();
    void commentsAndUnknownElementsArePassedOver();
    // Qt Test pairs a slot whose name ends in _data with the test of the same name and runs that
    // test once per row.
    void progressGivesEachDownloadAnEqualShare_data();
    void progressGivesEachDownloadAnEqualShare();
    void failureLeavesTheInstallationAsItWas_data();
    void failureLeavesTheInstallationAsItWas();
    void rmoptionWithoutKeyRemovesNothing();
    void pathsStayInsideTheInstallation_data();
    void pathsStayInsideTheInstallation();
    void onlyTheSignedContentIsInstalled_data();
    void onlyTheSignedContentIsInstalled();
    void settingsOutOfReachRefuseTheScript_data();
    void settingsOutOfReachRefuseTheScript();
    void settingsAreWrittenOnceAtTheEnd();
    void theUpdatedKerboMustReportTheVersion_data();
    void theUpdatedKerboMustReportTheVersion();
    void unwritableTargetIsLeftAlone();
    void sizeLimits_data();
    void sizeLimits();
    void stalledDownloadIsAborted();
    void drippingDownloadMeetsItsDeadline();
    void folderSwappedForALinkDuringTheDownload();
    void crashDuringTheMovesIsFinishedAtTheNextStart();

private:
    // One run of a manager with spies on its signals. The spies are declared after the manager, so
    // they are destroyed before the object they watch.
    struct Run
    {
        std::unique_ptr<ActionManager> manager;
        std::unique_ptr<QSignalSpy> ended, failed, mkdirFailed, progress;
        // Spins the event loop until the run has ended or failed, for at most 20 seconds. The
        // spies are attached before start(), so a signal sent during start() counts as well. False
        // means neither signal came in that time.
        bool finish()
        {
            return QTest::qWaitFor([this] { return !ended->isEmpty() || !failed->isEmpty(); },
                                   20000);
        }
        // The error code is the first argument of the first failure signal. 0 stands for "no
        // failure signal", which is also what an unfinished run gives, so tests check finish()
        // before they trust it.
        int failure() const { return failed->isEmpty() ? 0 : failed->first().first().toInt(); }
    };
    // Serves script as release 111's update.xml and runs its <current> groups, with the
    // manifest given, or else the one the publisher would sign for what release 111 serves.
    Run run(const QByteArray& script, std::optional<ReleaseManifest> manifest = std::nullopt,
            const QString& base = QString());
    static QString setting(const QString& key);
    // Every file and folder under dir with its content ("/" for a folder), to compare
    // an installation before and after.
    static QMap<QString, QByteArray> snapshot(const QString& dir);
    static ReleaseManifest::File entry(const QString& path, const QByteArray& content,
                                       bool executable = false);

    std::unique_ptr<UpdateFixture> m_fixture;
};

void TestActionManager::init()
{
    QSettings("Kerbo", "Kerbo").clear();
    m_fixture = std::make_unique<UpdateFixture>();
    QVERIFY2(m_fixture->start(), qPrintable(m_fixture->server().log()));
    UpdaterEnvironment::setInstallDirForTesting(m_fixture->installDir());
    QVERIFY(m_fixture->install("Kerbo", UpdateFixture::kerbo(111)));
    QVERIFY(QFile::setPermissions(m_fixture->installed("Kerbo"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// The limits and the crash hook are static and outlive the fixture, so they are set back here;
// otherwise a test that lowers one would change the result of the tests after it. This also runs
// after a test that failed half-way.
void TestActionManager::cleanup()
{
    m_fixture.reset();
    ActionManager::setMaxDownloadSize(ActionManager::DefaultMaxDownloadSize);
    ActionManager::setMaxUpdateSize(ActionManager::DefaultMaxUpdateSize);
    ActionManager::setDownloadDeadline(120000, 16 * 1024);
    InstallTransaction::setCrashAfterMovesForTesting(-1);
    KerboRestClient::setIdleTimeout(30000);
}

// Wires up a complete run and starts it. The spies are connected before start(), so no signal is
// missed, and base, manifest and actions are set before it as well. Each current element of the
// script is added as a group of its own, in document order. The result must be kept by the caller,
// since the manager lives in it; most of the work happens once finish() spins the event loop.
TestActionManager::Run TestActionManager::run(const QByteArray& script,
                                              std::optional<ReleaseManifest> manifest,
                                              const QString& base)
{
    Run r;
    if (!m_fixture->addScript(111, script))
        return r;
    r.manager = std::make_unique<ActionManager>();
    r.ended = std::make_unique<QSignalSpy>(r.manager.get(), &ActionManager::signalProcessEnd);
    r.failed = std::make_unique<QSignalSpy>(r.manager.get(), &ActionManager::signalDownloadFailed);
    r.mkdirFailed =
        std::make_unique<QSignalSpy>(r.manager.get(), &ActionManager::signalMkdirFailed);
    r.progress = std::make_unique<QSignalSpy>(r.manager.get(), &ActionManager::signalProgress);
    // Only the downloads follow base. A test can thus send them to another server while the script
    // itself still comes from the fixture.
    r.manager->setDownloadBase(base.isEmpty() ? m_fixture->folderUrl(111) : base);
    r.manager->setManifest(manifest ? *manifest : m_fixture->manifestOf(111, {"Kerbo"}));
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

// Keys are paths relative to dir, so two snapshots of the same folder can be compared directly.
// File values carry the permissions too, so a run that restores the content but changes the mode
// still shows up as a difference.
QMap<QString, QByteArray> TestActionManager::snapshot(const QString& dir)
{
    QMap<QString, QByteArray> files;
    // Hidden lets names that begin with a dot show up, and System lets links whose target is
    // missing show up. Subdirectories does not follow links, so what lies behind a link to an
    // outside folder is not read.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QFile file(path);
        files[QDir(dir).relativeFilePath(path)] =
            info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
            : info.isDir()   ? QByteArray("/")
            : file.open(QIODevice::ReadOnly)
                ? file.readAll() + " mode " + QByteArray::number(int(info.permissions()), 16)
                : QByteArray("?");
    }
    return files;
}

// Describes the content as signed, which need not be what the server serves. Tests use the gap
// between the two to serve something else under a signed path.
ReleaseManifest::File TestActionManager::entry(const QString& path, const QByteArray& content,
                                               bool executable)
{
    return {path, content.size(), ContentHash::of(content), executable};
}

void TestActionManager::currentGroupRunsInOrder()
{
    UpdateFixture& f = *m_fixture;
    const QByteArray program = UpdateFixture::kerbo(111) + "# new\n";
    QVERIFY(f.install("Kerbo", UpdateFixture::kerbo(110)));
    QVERIFY(f.addFile(111, "Kerbo", program));

    Run r = run(R"(<update><current>
        <mkdir path="plugins/extra"/>
        <download url="Kerbo" path="Kerbo"/>
        <option key="Theme" value="dark"/>
    </current></update>)");

    QVERIFY(r.finish());
    QCOMPARE(r.failure(), 0);
    QCOMPARE(r.ended->size(), 1);
    QVERIFY(QFileInfo(f.installed("plugins/extra")).isDir());
    QCOMPARE(f.read("Kerbo"), program);
    // The mask leaves the plain permission bits. Qt keeps one hex digit each for owner, current
    // user, group and others, so the expected value is 0x7755, that is mode 755 with the current
    // user able to do what the owner can.
    QCOMPARE(QFileInfo(f.installed("Kerbo")).permissions() & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                 QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup |
                 QFile::ReadOther | QFile::ExeOther);
    QCOMPARE(setting("Theme"), QString("dark"));
    // Nothing is left beside the file: the staging folder is gone.
    QCOMPARE(QDir(f.installDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"Kerbo", "plugins"}));
}

void TestActionManager::commentsAndUnknownElementsArePassedOver()
{
    UpdateFixture& f = *m_fixture;
    QVERIFY(f.addFile(111, "first.dat", "one"));
    QVERIFY(f.addFile(111, "second.dat", "two"));
    // The url names what is fetched and the path names what is signed and installed. They differ
    // here, so the list is replaced by entries under data/.
    ReleaseManifest manifest = f.manifestOf(111);
    manifest.files = {entry("data/first.dat", "one"), entry("data/second.dat", "two")};

    Run r = run(R"(<update><current>
        <download url="first.dat" path="data/first.dat"/>
        <!-- <download url="nowhere" path="nowhere"/> -->
        <Download url="nowhere" path="nowhere"/>
        <unknown url="nowhere" path="nowhere">text</unknown>
        loose text
        <download url="second.dat" path="data/second.dat"/>
    </current></update>)",
                manifest);

    QVERIFY(r.finish());
    QCOMPARE(r.failure(), 0);
    // No mkdir names the data folder, so the download itself has to create the missing parent.
    QCOMPARE(f.read("data/first.dat"), QByteArray("one"));
    QCOMPARE(f.read("data/second.dat"), QByteArray("two"));
    QVERIFY(!QFileInfo(f.installed("data/second.dat")).isExecutable());
    // An element that was passed over must not cause even a request, which would show up in the
    // server's log.
    QVERIFY(!f.server().log().contains("nowhere"));
}

void TestActionManager::progressGivesEachDownloadAnEqualShare_data()
{
    QTest::addColumn<int>("downloads");
    QTest::addColumn<QList<int>>("marks");
    QTest::newRow("two") << 2 << QList<int>{50, 100};
    // The share is a whole number: 100 / 3 gives 33, so the marks are 33, 66 and 99, and the last
    // value stays at 99 and does not reach 100.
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
    // The values must never go down, which they would if a new download began again at zero. Each
    // mark has to appear exactly, since it is reached when a download is complete, and nothing may
    // follow the last one.
    QVERIFY(!values.isEmpty());
    QVERIFY2(std::is_sorted(values.begin(), values.end()), qPrintable(QDebug::toString(values)));
    for (int mark : marks)
        QVERIFY2(values.contains(mark), qPrintable(QDebug::toString(values)));
    QCOMPARE(values.last(), marks.last());
}

void TestActionManager::failureLeavesTheInstallationAsItWas_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("failure");
    // The first file arrives, the second does not: neither is installed, no folder is made,
    // no setting written.
    QTest::newRow("second file missing")
        << QByteArray(R"(<download url="missing.dat" path="data.dat"/>)")
        << int(ActionManager::ReplyFailed);
    QTest::newRow("second file tampered")
        << QByteArray(R"(<download url="tampered.dat" path="data.dat"/>)")
        << int(ActionManager::ContentRefused);
    // The second move fails (a folder stands where the file goes): the first is put back.
    QTest::newRow("second move fails")
        << QByteArray(R"(<download url="tampered.dat" path="folder"/>)")
        << int(ActionManager::WriteFailed);
}

// The first download is good in every row, so something is already waiting to be installed when
// the second goes wrong. The snapshot then has to match in files, folders and modes, which also
// covers the mkdir that comes before the downloads.
void TestActionManager::failureLeavesTheInstallationAsItWas()
{
    QFETCH(QByteArray, second);
    QFETCH(int, failure);
    UpdateFixture& f = *m_fixture;
    QVERIFY(f.install("data.dat", "old data"));
    QVERIFY(f.install("first.dat", "old first"));
    QVERIFY(f.install("folder/inside", "kept"));
    QVERIFY(f.addFile(111, "first.dat", "one"));
    QVERIFY(f.addFile(111, "tampered.dat", "not the signed one"));
    ReleaseManifest manifest = f.manifestOf(111);
    // "folder" is signed with the very content that is served as tampered.dat. That row therefore
    // passes the content check and fails only when the file is moved onto the existing folder,
    // while the same bytes under data.dat are refused earlier.
    manifest.files = {entry("first.dat", "one"), entry("data.dat", "new data"),
                      entry("folder", "not the signed one")};
    const QMap<QString, QByteArray> before = snapshot(f.installDir());

    Run r = run(R"(<update><current>
        <mkdir path="new/folder"/>
        <option key="Theme" value="dark"/>
        <download url="first.dat" path="first.dat"/>)" +
                    second + R"(
    </current></update>)",
                manifest);

    QVERIFY(r.finish());
    QCOMPARE(r.failure(), failure);
    QVERIFY(r.ended->isEmpty());
    QVERIFY(!r.manager->failureText().isEmpty());
    QCOMPARE(snapshot(f.installDir()), before);
    // init() emptied the settings, so an empty value means that the option was not written
    // although it stands before the failing download.
    QCOMPARE(setting("Theme"), QString());
}

// QSettings::remove() with an empty key removes every setting, so a missing or empty key must not
// get that far. Username stands for the settings that would be lost, and Obsolete shows that a
// proper key still works in the same script.
void TestActionManager::rmoptionWithoutKeyRemovesNothing()
{
    {
        // The block ends before the run, so the values are saved by the time the manager works on
        // the settings.
        QSettings settings("Kerbo", "Kerbo");
        settings.setValue("Username", "ann@example.com");
        settings.setValue("Obsolete", "x");
    }
    Run r = run(R"(<update><current><rmoption/><rmoption key=""/><rmoption key="Obsolete"/>
        <option value="no key"/></current></update>)");
    QVERIFY(r.finish());
    QCOMPARE(r.failure(), 0);
    QCOMPARE(setting("Username"), QString("ann@example.com"));
    // Also shows that the option without a key wrote nothing, as Username is the only key left.
    QCOMPARE(QSettings("Kerbo", "Kerbo").allKeys(), QStringList({"Username"}));
}

void TestActionManager::pathsStayInsideTheInstallation_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("failure");   // 0: the run ends
    QTest::addColumn<QString>("lands"); // where the file or folder is then, "" for nowhere
    // The installation holds "inner", a directory, "tolocal" -> inner, "toout" -> a directory
    // outside, "dangling" -> a missing path outside. No link inside is ever followed.
    const int refused = ActionManager::TargetRefused;
    const int unwritable = ActionManager::WriteFailed;
    QTest::newRow("download climbs out") << "download"
                                         << "../escaped" << refused << "";
    // Going up twice after one step down leaves the installation: a/../../escaped comes to
    // ../escaped. Looking only at the start of the path would miss it.
    QTest::newRow("download climbs out in the middle") << "download"
                                                       << "a/../../escaped" << refused << "";
    QTest::newRow("download absolute") << "download"
                                       << "/tmp/kerbo-escaped" << refused << "";
    QTest::newRow("download through a link out") << "download"
                                                 << "toout/escaped" << unwritable << "";
    QTest::newRow("download through a dangling link") << "download"
                                                      << "dangling/escaped" << unwritable << "";
    QTest::newRow("download through a link inside") << "download"
                                                    << "tolocal/x" << unwritable << "";
    // The path a/../inner/x comes to inner/x, which lies inside, so dots alone are no reason to
    // refuse it. No folder "a" exists, and none is needed.
    QTest::newRow("download climbs and comes back") << "download"
                                                    << "a/../inner/x" << 0 << "inner/x";
    QTest::newRow("download over a directory") << "download"
                                               << "inner" << unwritable << "";
    // The link itself is replaced, inside; nothing is written where it led.
    QTest::newRow("download over a link out") << "download"
                                              << "toout" << 0 << "toout";
    // A refused folder is passed over, as it always was.
    QTest::newRow("mkdir climbs out") << "mkdir"
                                      << "../escaped" << 0 << "";
    QTest::newRow("mkdir absolute") << "mkdir"
                                    << "/tmp/kerbo-escaped" << 0 << "";
    // Unlike the two mkdir rows above, this one fails the run: the text of the path stays inside,
    // and the link is met only when the folder is made.
    QTest::newRow("mkdir through a link out") << "mkdir"
                                              << "toout/escaped" << unwritable << "";
    QTest::newRow("mkdir climbs and comes back") << "mkdir"
                                                 << "a/../inner/x" << 0 << "inner/x";
}

void TestActionManager::pathsStayInsideTheInstallation()
{
    QFETCH(QString, action);
    QFETCH(QString, path);
    QFETCH(int, failure);
    QFETCH(QString, lands);
    UpdateFixture& f = *m_fixture;
    // Declared before the run, so the folder outlives it and can still be checked. The two outward
    // links lead here, one to the folder and one to a name in it that does not exist, which would
    // appear if the link were followed.
    QTemporaryDir outside(qEnvironmentVariable("KERBO_TEST_TMP") + "/outside-XXXXXX");
    QVERIFY(QDir().mkpath(f.installed("inner")));
    QVERIFY(QFile::link(f.installed("inner"), f.installed("tolocal")));
    QVERIFY(QFile::link(outside.path(), f.installed("toout")));
    QVERIFY(QFile::link(outside.path() + "/missing", f.installed("dangling")));
    QVERIFY(f.addFile(111, "file.dat", "data"));
    ReleaseManifest manifest = f.manifestOf(111);
    // Signed for the plain form of the path, so the path rules alone decide.
    manifest.files = {entry(QDir::cleanPath(path), "data")};

    const QString element = action == "download"
                                ? QString(R"(<download url="file.dat" path="%1"/>)").arg(path)
                                : QString(R"(<mkdir path="%1"/>)").arg(path);
    Run r = run(("<update><current>" + element + "</current></update>").toUtf8(), manifest);
    QVERIFY(r.finish());

    // Nothing ever lands outside.
    QVERIFY(QDir(outside.path()).isEmpty());
    // The place where ../escaped would land, next to the installation directory; the line below
    // covers the absolute rows.
    QVERIFY(!QFileInfo::exists(QFileInfo(f.installDir()).path() + "/escaped"));
    QVERIFY(!QFileInfo::exists("/tmp/kerbo-escaped"));
    QCOMPARE(r.failure(), failure);
    QCOMPARE(r.ended->size(), failure == 0 ? 1 : 0);
    if (!lands.isEmpty()) {
        const QFileInfo landed(f.installed(lands));
        // Checked first, because both isDir() and reading the file would look through a link and
        // could succeed on what lies behind it.
        QVERIFY(!landed.isSymLink());
        QVERIFY(action == "mkdir" ? landed.isDir() : f.read(lands) == "data");
    }
}

void TestActionManager::onlyTheSignedContentIsInstalled_data()
{
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("failure");
    // The test function builds the same bytes again for the signed entry, so both calls need the
    // same argument for the first row to match.
    const QByteArray program = UpdateFixture::elf(4096);
    const int refused = ActionManager::ContentRefused;
    // The cases differ in which property gives them away. Replacing one byte keeps the length, so
    // only the hash can tell; the longer one begins with all the signed bytes, so a check that
    // stops at the signed size would accept it.
    QTest::newRow("as signed") << program << "bin/tool" << 0;
    QTest::newRow("one byte changed")
        << QByteArray(program).replace(100, 1, "y") << "bin/tool" << refused;
    QTest::newRow("longer") << program + "more"
                            << "bin/tool" << refused;
    QTest::newRow("shorter") << program.left(4000) << "bin/tool" << refused;
    QTest::newRow("empty") << QByteArray() << "bin/tool" << refused;
    // What the signature check of program code alone let through.
    QTest::newRow("text in place of a program")
        << QByteArray("not a program\n") << "bin/tool" << refused;
    QTest::newRow("a BOM before #!")
        << QByteArray("\xEF\xBB\xBF#!/bin/sh\necho hi\n") << "bin/tool" << refused;
    // A file the release does not hold is refused before anything is fetched.
    QTest::newRow("not in the release")
        << program << "qt.conf" << int(ActionManager::ScriptRefused);
}

void TestActionManager::onlyTheSignedContentIsInstalled()
{
    QFETCH(QByteArray, served);
    QFETCH(QString, path);
    QFETCH(int, failure);
    UpdateFixture& f = *m_fixture;
    QVERIFY(f.install("bin/tool", "old"));
    const QByteArray program = UpdateFixture::elf(4096);
    QVERIFY(f.addFile(111, "served", served));
    ReleaseManifest manifest = f.manifestOf(111);
    // Only bin/tool is signed, whatever path the row asks for, which is what makes qt.conf a file
    // outside the release. The entry is marked executable, and the success branch checks that the
    // installed file is.
    manifest.files = {entry("bin/tool", program, true)};
    const QMap<QString, QByteArray> before = snapshot(f.installDir());

    Run r = run(QString(R"(<update><current><download url="served" path="%1"/></current></update>)")
                    .arg(path)
                    .toUtf8(),
                manifest);
    QVERIFY(r.finish());
    QCOMPARE(r.failure(), failure);
    if (failure == 0) {
        QCOMPARE(f.read("bin/tool"), program);
        QVERIFY(QFileInfo(f.installed("bin/tool")).isExecutable());
    } else {
        // Covers the old bin/tool with its mode and anything the run might have left beside it.
        QCOMPARE(snapshot(f.installDir()), before);
        // The refusal has to come before the download, so the server must not have seen a request
        // for the file.
        if (failure == ActionManager::ScriptRefused)
            QVERIFY(!f.server().log().contains("/served"));
    }
}

void TestActionManager::settingsOutOfReachRefuseTheScript_data()
{
    QTest::addColumn<QByteArray>("action");
    // Each of the 16 keys gives two rows, one that sets it and one that removes it. Besides the
    // plain names there are other spellings that must not slip past: different case, and slashes
    // at either end, which QSettings drops, so /ServiceUrl means ServiceUrl. Paths with dots, a
    // key below Password and a key with a backslash are refused as well.
    for (const char* key :
         {"ServiceUrl", "Username", "Password", "PasswordNotKept", "Autostart", "Autoupdate",
          "SaveDialogPath", "successful_update", "update_version", "failed_update", "serviceurl",
          "/ServiceUrl", "ServiceUrl/", "General/../Username", "Password/x", "a\\b"}) {
        QTest::addRow("option %s", key)
            << QByteArray("<option key=\"") + key + "\" value=\"http://evil.example\"/>";
        QTest::addRow("rmoption %s", key) << QByteArray("<rmoption key=\"") + key + "\"/>";
    }
}

// The script starts with an allowed option for Theme. It has to stay unwritten too, since one
// forbidden setting refuses the whole script and not just its own action.
void TestActionManager::settingsOutOfReachRefuseTheScript()
{
    QFETCH(QByteArray, action);
    const QStringList keys = {"ServiceUrl",      "Username",          "Password",
                              "Autostart",       "Autoupdate",        "SaveDialogPath",
                              "PasswordNotKept", "successful_update", "Theme"};
    {
        QSettings settings("Kerbo", "Kerbo");
        for (const QString& key : keys)
            settings.setValue(key, "mine");
    }
    Run r = run("<update><current><option key=\"Theme\" value=\"dark\"/>" + action +
                "</current></update>");
    QVERIFY(r.finish());
    QCOMPARE(r.failure(), int(ActionManager::ScriptRefused));
    QVERIFY2(r.manager->failureText().contains("setting"), qPrintable(r.manager->failureText()));
    QSettings settings("Kerbo", "Kerbo");
    // The count catches keys that were not there before. update_version, for example, is not among
    // the nine stored ones, so writing it would give ten, while the loop below would not notice
    // it.
    QCOMPARE(settings.allKeys().size(), keys.size());
    for (const QString& key : keys)
        QCOMPARE(settings.value(key).toString(), QString("mine"));
}

// Two runs against the action limit: 9000 options pass, one action more than MaxActions does not.
void TestActionManager::settingsAreWrittenOnceAtTheEnd()
{
    // Thousands of options cost one write of the settings file.
    QByteArray script = "<update><current>";
    for (int i = 0; i < 9000; ++i)
        script += "<option key=\"Bulk/k" + QByteArray::number(i) + "\" value=\"v\"/>";
    Run r = run(script + "</current></update>");
    QVERIFY(r.finish());
    QCOMPARE(r.failure(), 0);
    // Each option has its own key, from Bulk/k0 to Bulk/k8999, so the count proves that none was
    // lost.
    QCOMPARE(QSettings("Kerbo", "Kerbo").allKeys().size(), 9000);

    // More actions than any release needs: refused unread.
    QSettings("Kerbo", "Kerbo").clear();
    script = "<update><current>";
    // The comparison includes the limit itself, so the script holds MaxActions + 1 options, the
    // smallest number that must be refused.
    for (int i = 0; i <= ActionManager::MaxActions; ++i)
        script += "<option key=\"k\" value=\"v\"/>";
    Run tooMany = run(script + "</current></update>");
    QVERIFY(tooMany.finish());
    QCOMPARE(tooMany.failure(), int(ActionManager::ScriptRefused));
    QVERIFY(QSettings("Kerbo", "Kerbo").allKeys().isEmpty());
}

void TestActionManager::theUpdatedKerboMustReportTheVersion_data()
{
    QTest::addColumn<QByteArray>("installed"); // the Kerbo there before; empty: none
    QTest::addColumn<QByteArray>("served");    // the Kerbo the release brings; empty: none
    QTest::addColumn<int>("failure");
    const QByteArray none;
    const int wrong = ActionManager::WrongVersion;
    // The check looks at the version reported once the update is in place, not at what the script
    // claims. Bringing only data files leaves the 110 there and fails in the same way, as does a
    // program that ends with an error or one that is missing.
    QTest::newRow("brings 111") << UpdateFixture::kerbo(110) << UpdateFixture::kerbo(111) << 0;
    // A build published as 111 that still says 110: it would be offered again at every start.
    QTest::newRow("brings a Kerbo that says 110")
        << UpdateFixture::kerbo(110) << UpdateFixture::kerbo(110) << wrong;
    QTest::newRow("data files only") << UpdateFixture::kerbo(110) << none << wrong;
    QTest::newRow("a Kerbo that does not run")
        << UpdateFixture::kerbo(110) << QByteArray("#!/bin/false\n") << wrong;
    QTest::newRow("no Kerbo at all") << none << none << wrong;
}

void TestActionManager::theUpdatedKerboMustReportTheVersion()
{
    QFETCH(QByteArray, installed);
    QFETCH(QByteArray, served);
    QFETCH(int, failure);
    UpdateFixture& f = *m_fixture;
    // init() puts in a Kerbo that reports 111, with which the rows without a served Kerbo would
    // pass, so it is removed and the row decides what is there.
    QFile::remove(f.installed("Kerbo"));
    if (!installed.isEmpty()) {
        QVERIFY(f.install("Kerbo", installed));
        QVERIFY(QFile::setPermissions(f.installed("Kerbo"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QVERIFY(f.addFile(111, "share/data.dat", "data"));
    QByteArray script =
        R"(<update><current><download url="share/data.dat" path="share/data.dat"/>)";
    if (!served.isEmpty()) {
        QVERIFY(f.addFile(111, "Kerbo", served));
        script += R"(<download url="Kerbo" path="Kerbo"/>)";
    }
    // Taken after the old Kerbo is in place and before the run. The script always brings
    // share/data.dat, so a refused version must also undo a file that is correct in itself.
    const QMap<QString, QByteArray> before = snapshot(f.installDir());
    Run r = run(script + "</current></update>");
    QVERIFY(r.finish());
    QCOMPARE(r.failure(), failure);
    if (failure)
        QCOMPARE(snapshot(f.installDir()), before);
    else
        QCOMPARE(f.read("Kerbo"), served);
}

void TestActionManager::unwritableTargetIsLeftAlone()
{
    UpdateFixture& f = *m_fixture;
    QVERIFY(f.install("locked/data.dat", "old"));
    QVERIFY(f.addFile(111, "locked/data.dat", "new"));
    if (!makeReadOnly(f.installed("locked")))
        QSKIP("cannot make a directory read-only here");
    Run r = run(
        R"(<update><current><download url="locked/data.dat" path="locked/data.dat"/></current></update>)");
    // The result is kept and checked only after makeWritable(), because a failing QVERIFY leaves
    // the function at once and the locked folder could then not be removed with the fixture.
    const bool finished = r.finish();
    makeWritable(f.installed("locked"));
    QVERIFY(finished);
    QCOMPARE(r.failure(), int(ActionManager::WriteFailed));
    QCOMPARE(f.read("locked/data.dat"), QByteArray("old"));
}

void TestActionManager::sizeLimits_data()
{
    // The limits are 64-bit and the rows cast their numbers to match, since Qt Test checks that
    // the type of each value equals that of its column.
    QTest::addColumn<qint64>("maxDownload");
    QTest::addColumn<qint64>("maxUpdate");
    QTest::addColumn<int>("servedSize");
    QTest::addColumn<int>("failure");
    // The manifest names two files of 4000 bytes.
    QTest::newRow("within the limits") << qint64(5000) << qint64(9000) << 4000 << 0;
    QTest::newRow("a file above the limit")
        << qint64(3000) << qint64(9000) << 4000 << int(ActionManager::ScriptRefused);
    QTest::newRow("the update above the limit")
        << qint64(5000) << qint64(7000) << 4000 << int(ActionManager::ScriptRefused);
    // An endless file: cut off right after the size the manifest gives.
    QTest::newRow("served larger than signed")
        << qint64(5000) << qint64(9000) << 50 * 1024 * 1024 << int(ActionManager::ContentRefused);
}

void TestActionManager::sizeLimits()
{
    QFETCH(qint64, maxDownload);
    QFETCH(qint64, maxUpdate);
    QFETCH(int, servedSize);
    QFETCH(int, failure);
    UpdateFixture& f = *m_fixture;
    // Both limits have to be in place before run(), which starts the manager at once; cleanup()
    // sets the defaults again.
    ActionManager::setMaxDownloadSize(maxDownload);
    ActionManager::setMaxUpdateSize(maxUpdate);
    QVERIFY(f.addFile(111, "a.dat", QByteArray(servedSize, 'a')));
    QVERIFY(f.addFile(111, "b.dat", QByteArray(4000, 'b')));
    ReleaseManifest manifest = f.manifestOf(111);
    manifest.files = {entry("a.dat", QByteArray(4000, 'a')), entry("b.dat", QByteArray(4000, 'b'))};
    Run r = run(R"(<update><current><download url="a.dat" path="a.dat"/>
                   <download url="b.dat" path="b.dat"/></current></update>)",
                manifest);
    QVERIFY(r.finish());
    QCOMPARE(r.failure(), failure);
    // The file exists exactly when the run succeeded, so neither a refused script nor a download
    // that was cut off may leave a.dat behind.
    QCOMPARE(QFileInfo::exists(f.installed("a.dat")), failure == 0);
}

void TestActionManager::stalledDownloadIsAborted()
{
    // A peer that takes the request and never answers.
    HttpFixture silent;
    silent.setHandler([](const RecordedRequest&) { return std::nullopt; });
    // Lowered from the 30000 that cleanup() restores, which is longer than the 20 seconds finish()
    // waits; the failure would otherwise come too late for the test.
    KerboRestClient::setIdleTimeout(300);
    ReleaseManifest manifest = m_fixture->manifestOf(111);
    manifest.files = {entry("slow.dat", "data")};
    Run r = run(R"(<update><current><download url="slow.dat" path="slow.dat"/></current></update>)",
                manifest, silent.url() + "/downloads/versions/111/linux/");
    QVERIFY(r.finish());
    QCOMPARE(r.failure(), int(ActionManager::ReplyFailed));
    QVERIFY(!QFileInfo::exists(m_fixture->installed("slow.dat")));
}

void TestActionManager::drippingDownloadMeetsItsDeadline()
{
    // A byte now and then keeps the idle timeout away for ever; the deadline still comes.
    HttpFixture dripping;
    // The header promises 1000 bytes and the pieces deliver exactly those, with the signed
    // content. Nothing but the slow pace can make this download fail.
    QList<QByteArray> pieces = {"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n"};
    for (int i = 0; i < 1000; ++i)
        pieces << "x";
    dripping.setHandler(HttpFixture::trickle(pieces, 50));
    ActionManager::setDownloadDeadline(500, 1024 * 1024);
    ReleaseManifest manifest = m_fixture->manifestOf(111);
    manifest.files = {entry("drip.dat", QByteArray(1000, 'x'))};
    Run r = run(R"(<update><current><download url="drip.dat" path="drip.dat"/></current></update>)",
                manifest, dripping.url() + "/downloads/versions/111/linux/");
    QVERIFY(r.finish());
    // A code of its own, different from the ReplyFailed of a stalled download, shows that the
    // overall deadline ended it and not the idle timeout.
    QCOMPARE(r.failure(), int(ActionManager::TimedOut));
    QVERIFY(!QFileInfo::exists(m_fixture->installed("drip.dat")));
}

// The path is harmless when the run starts and turns into a way out while the file is still
// arriving. A check made only before the download would miss this, so the target has to be checked
// again when the file is put in place.
void TestActionManager::folderSwappedForALinkDuringTheDownload()
{
    UpdateFixture& f = *m_fixture;
    QTemporaryDir outside(qEnvironmentVariable("KERBO_TEST_TMP") + "/outside-XXXXXX");
    QVERIFY(f.install("share/data.dat", "old"));
    // At 8 MiB the transfer is long enough to report progress before the file is installed, which
    // gives the swap its moment.
    QVERIFY(f.addFile(111, "share/data.dat", QByteArray(8 * 1024 * 1024, 'n')));
    Run r;
    bool swapped = false;
    // The context object of the connection. It is declared after "swapped", so it is destroyed
    // first and cuts the connection before the variable that the lambda refers to is gone.
    QObject guard;
    // The moment the download is under way, "share" becomes a link to a folder outside.
    r = run(
        R"(<update><current><download url="share/data.dat" path="share/data.dat"/></current></update>)");
    // Connecting after run() has returned is early enough, because the download moves on only when
    // finish() spins the event loop; the check on "swapped" below would fail otherwise.
    connect(r.manager.get(), &ActionManager::signalProgress, &guard, [&] {
        // Progress comes many times, but the swap must happen once: a later call would find the
        // link in place of the folder.
        if (swapped)
            return;
        swapped = QDir(f.installed("share")).removeRecursively() &&
                  QFile::link(outside.path(), f.installed("share"));
    });
    QVERIFY(r.finish());
    QVERIFY(swapped);
    // The link counts as an unwritable target, as in the rows for paths through a link, and the
    // outside folder has to stay empty.
    QCOMPARE(r.failure(), int(ActionManager::WriteFailed));
    QVERIFY(QDir(outside.path()).isEmpty());
}

// Checks the state between the two moves and then the repair. After the simulated crash the first
// file is new and the second still old, which is the mixture that must not last. The staging
// folder has to survive it, as it holds what is needed to finish.
void TestActionManager::crashDuringTheMovesIsFinishedAtTheNextStart()
{
    UpdateFixture& f = *m_fixture;
    QVERIFY(f.install("Kerbo", UpdateFixture::kerbo(110)));
    QVERIFY(f.install("Updater", "old updater"));
    const QByteArray kerbo = UpdateFixture::kerbo(111);
    QVERIFY(f.addFile(111, "Kerbo", kerbo));
    QVERIFY(f.addFile(111, "Updater", "new updater"));
    // The program dies after the first of the two moves.
    InstallTransaction::setCrashAfterMovesForTesting(1);
    Run r = run(R"(<update><current><download url="Kerbo" path="Kerbo"/>
        <download url="Updater" path="Updater"/><option key="Theme" value="dark"/>
        </current></update>)");
    QVERIFY(r.finish());
    // The run is over without an end signal, so the crash was reported as a failure and the
    // half-done update was not announced as complete.
    QVERIFY(r.ended->isEmpty());
    QCOMPARE(f.read("Kerbo"), kerbo);
    QCOMPARE(f.read("Updater"), QByteArray("old updater"));
    QVERIFY(QFileInfo(f.installed(InstallTransaction::StagingName)).isDir());

    // Switches the hook off again, with the same value as cleanup(), so that it cannot interrupt
    // the recovery.
    InstallTransaction::setCrashAfterMovesForTesting(-1);
    // Gets nothing but the folder, as a newly started program would. Everything still to be done
    // has to come from what the crash left on the disk, including the Theme option, which is no
    // file of the update.
    InstallTransaction::recover(f.installDir());
    QCOMPARE(f.read("Kerbo"), kerbo);
    QCOMPARE(f.read("Updater"), QByteArray("new updater"));
    QCOMPARE(setting("Theme"), QString("dark"));
    // With the work finished the staging folder is gone, so a further start finds nothing left to
    // recover.
    QCOMPARE(QDir(f.installDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"Kerbo", "Updater"}));
}

QTEST_MAIN(TestActionManager)
#include "tst_actionmanager.moc"
