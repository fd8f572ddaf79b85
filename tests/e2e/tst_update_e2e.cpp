// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerboserverfixture.h"
#include "releasemanifest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstring>
#include <functional>

class TestUpdateE2e;
// One way of publishing release 111 and then tampering with what the service serves.
using Attack = std::function<bool(TestUpdateE2e*)>;
Q_DECLARE_METATYPE(Attack)

// A self-update as a user meets it, and as a hostile service would abuse it: Kerbo 110
// installed with `cmake --install` into a prefix of the user's own, a real kerbo-server
// offering a Kerbo 111 that the release tool published and signed, and the real programs doing
// the rest. The installed Updater trusts the tests' publisher key.
//
// Each row of the table is one way the service (or anyone on the way) changes what the
// publisher published, and what the user must see: the installation byte for byte as it was,
// the settings key by key as they were, the true reason in the Updater's window, and, once the
// window is closed, the old Kerbo back in the tray, without handing over again.
//
// The tests may run as root (a container's only user); the programs then run in a user
// namespace of their own, where they are not root, as a user's would be.
class TestUpdateE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void updatesToTheSignedRelease();
    void hostileService_data();
    void hostileService();

private:
    enum class Outcome { Installed, Refused, NoHandOver };

    // A fresh copy of the installation of Kerbo 110; its prefix.
    QString freshPrefix(const QString& name);
    // Publishes release 111 from folder with the release tool, as the README says.
    bool publish(const QString& folder, const QStringList& extra = {},
                 const QString& workingDirectory = QString());
    // Signs what release 111's folder on the service holds, as a publisher who bypassed the
    // tool's checks would.
    bool signServedRelease();
    QString served(const QString& path) const;
    // Starts the installed `kerbo` command as a user (asRoot: as root), its output (and the
    // Updater's) going to a file.
    void startKerbo(const QString& prefix, bool asRoot = false);
    // Starts program with arguments as a user, its output going to the same file.
    void startAsUser(const QString& program, const QStringList& arguments, bool asRoot = false);
    bool closeWindowsOf(qint64 pid);

    static QByteArray contentOf(const QString& path);
    static bool write(const QString& path, const QByteArray& content);
    // Every file, link and folder under dir with its content and mode.
    static QMap<QString, QByteArray> snapshot(const QString& dir);
    static QMap<QString, QString> settings();
    static QList<qint64> running(const QString& program);
    int versionRequests() const { return int(m_server.log().count("/api2/version")); }

    KerboServerFixture m_server;
    QString m_root;
    // What Kerbo and the Updater write.
    QString m_output;
    QString m_pristine;
    QString m_release;
    QString m_programs;
    QStringList m_watched;
    QMap<QString, QString> m_userSettings;
    int m_prefixes = 0;
    // Set by an attack that starts the Updater itself, as a hand-over for this version would.
    QString m_handOverFrom;
};

void TestUpdateE2e::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs the test command's X display");
    m_root = qEnvironmentVariable("KERBO_TEST_TMP");
    QVERIFY(!m_root.isEmpty());
    m_output = m_root + "/kerbo-output.txt";
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    if (QProcess::execute("unshare", {"-U", "true"}) != 0)
        QSKIP("cannot make a user namespace to run the programs as a user");

    // Kerbo 110 as `cmake --install` lays it out, staged under a root of its own so a rule
    // with an absolute destination cannot reach the machine's own folders.
    m_pristine = m_root + "/pristine prefix";
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DESTDIR", m_root + "/stage");
    install.setProcessEnvironment(environment);
    install.start(KERBO_CMAKE, {"--install", KERBO_BUILD_DIR, "--prefix", m_pristine});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    QVERIFY(QFile::rename(m_root + "/stage" + m_pristine, m_pristine));
    // The installed Updater as a publisher with the test key would ship it.
    QVERIFY(QFile::remove(m_pristine + "/lib/kerbo/Updater"));
    QVERIFY(QFile::copy(KERBO_UPDATER_TESTKEY, m_pristine + "/lib/kerbo/Updater"));

    // Release 111: what an installation of Kerbo 111 holds.
    m_release = m_root + "/kerbo-111/lib/kerbo";
    QVERIFY(QDir().mkpath(m_release));
    QVERIFY(QFile::copy(KERBO_111, m_release + "/Kerbo"));
    QVERIFY(QFile::copy(KERBO_UPDATER_TESTKEY, m_release + "/Updater"));
}

void TestUpdateE2e::init()
{
    QDir(m_server.downloadsDir() + "/versions").removeRecursively();
    QSettings store("Kerbo", "Kerbo");
    store.clear();
    // The user's own choices and account, which no update may touch.
    m_userSettings = {{"ServiceUrl", m_server.baseUrl()},
                      {"Username", "ann@example.com"},
                      {"Autostart", "true"},
                      {"Autoupdate", "true"},
                      {"SaveDialogPath", m_root + "/my pictures"}};
    for (auto it = m_userSettings.cbegin(); it != m_userSettings.cend(); ++it)
        store.setValue(it.key(), it.value());
    store.sync();
}

void TestUpdateE2e::cleanup()
{
    // The Kerbo the Updater started, or an Updater left open: exactly these programs' processes.
    for (const QString& program : m_watched)
        for (qint64 pid : running(program))
            ::kill(pid_t(pid), SIGTERM);
    for (const QString& program : m_watched)
        QTRY_VERIFY_WITH_TIMEOUT(running(program).isEmpty(), 10000);
    m_watched.clear();
}

QString TestUpdateE2e::freshPrefix(const QString& name)
{
    const QString prefix = m_root + QString("/%1 %2").arg(name).arg(++m_prefixes);
    if (QProcess::execute("cp", {"-a", m_pristine, prefix}) != 0)
        return {};
    m_programs = prefix + "/lib/kerbo";
    m_watched = {m_programs + "/Kerbo", m_programs + "/Updater"};
    return prefix;
}

bool TestUpdateE2e::publish(const QString& folder, const QStringList& extra,
                            const QString& workingDirectory)
{
    QProcess publish;
    publish.setProcessChannelMode(QProcess::MergedChannels);
    publish.setWorkingDirectory(workingDirectory);
    publish.start(KERBO_RELEASE_TOOL,
                  QStringList{"publish", "--key", KERBO_TEST_KEY, "--version", "111", "--from",
                              folder, "--data", m_server.dataDir()} +
                      extra);
    if (!publish.waitForFinished(60000) || publish.exitCode() != 0) {
        qWarning() << publish.readAll();
        return false;
    }
    return true;
}

QString TestUpdateE2e::served(const QString& path) const
{
    return m_server.downloadsDir() + "/versions/111/linux/" + path;
}

bool TestUpdateE2e::signServedRelease()
{
    ReleaseManifest manifest;
    manifest.version = 111;
    const QByteArray script = contentOf(served("update.xml"));
    manifest.scriptSize = script.size();
    manifest.scriptHash = ContentHash::of(script);
    const QDir folder(served(""));
    QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths << folder.relativeFilePath(it.next());
    paths.sort();
    for (const QString& path : paths) {
        if (path == "update.xml" || path == ReleaseManifest::FileName || path.endsWith(".sig"))
            continue;
        const QByteArray content = contentOf(folder.filePath(path));
        manifest.files << ReleaseManifest::File{
            path, content.size(), ContentHash::of(content),
            QFileInfo(folder.filePath(path)).permissions().testFlag(QFile::ExeOwner)};
    }
    return write(served(ReleaseManifest::FileName),
                 manifest.write(QByteArray::fromHex(contentOf(KERBO_TEST_KEY).trimmed())));
}

void TestUpdateE2e::startKerbo(const QString& prefix, bool asRoot)
{
    // Through the command on the PATH, as a user starts it.
    startAsUser(prefix + "/bin/kerbo", {}, asRoot);
}

void TestUpdateE2e::startAsUser(const QString& program, const QStringList& arguments, bool asRoot)
{
    QFile::remove(m_output);
    QProcess process;
    // No session bus: the test command's bus does not take a user of another namespace.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    process.setProcessEnvironment(environment);
    // Detached, since Kerbo ends and comes back as the update goes. The Updater inherits the
    // output, so its words land in the file too.
    process.setProgram("sh");
    process.setArguments(QStringList{"-c", "out=$1; shift; exec unshare \"$@\" >>\"$out\" 2>&1",
                                     "sh", m_output, asRoot ? "--map-root-user" : "--user",
                                     program} +
                         arguments);
    QVERIFY(process.startDetached());
}

bool TestUpdateE2e::closeWindowsOf(qint64 pid)
{
    // As the window manager does when the user clicks the window's close button.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return false;
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, false, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return value;
    };
    const xcb_atom_t clientList = atom("_NET_CLIENT_LIST"), wmPid = atom("_NET_WM_PID"),
                     protocols = atom("WM_PROTOCOLS"), deleteWindow = atom("WM_DELETE_WINDOW");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_property_reply_t* list = xcb_get_property_reply(
        c, xcb_get_property(c, false, root, clientList, XCB_ATOM_WINDOW, 0, 1024), nullptr);
    int closed = 0;
    if (list) {
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list));
        const int count = xcb_get_property_value_length(list) / int(sizeof(xcb_window_t));
        for (int i = 0; i < count; ++i) {
            xcb_get_property_reply_t* owner = xcb_get_property_reply(
                c, xcb_get_property(c, false, windows[i], wmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            // No pid namespace of their own: the window's pid is the one seen here.
            const bool ours = owner && xcb_get_property_value_length(owner) == 4 &&
                              *static_cast<const quint32*>(xcb_get_property_value(owner)) == pid;
            free(owner);
            if (!ours)
                continue;
            xcb_client_message_event_t event = {};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = windows[i];
            event.type = protocols;
            event.data.data32[0] = deleteWindow;
            event.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(c, false, windows[i], XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&event));
            ++closed;
        }
        free(list);
    }
    xcb_flush(c);
    xcb_disconnect(c);
    return closed > 0;
}

QByteArray TestUpdateE2e::contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestUpdateE2e::write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

QMap<QString, QByteArray> TestUpdateE2e::snapshot(const QString& dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QByteArray mode = " mode " + QByteArray::number(int(info.permissions()), 16);
        files[QDir(dir).relativeFilePath(path)] =
            info.isSymLink() ? "-> " + QFile::encodeName(info.symLinkTarget())
            : info.isDir()   ? QByteArray("/") + mode
                             : contentOf(path) + mode;
    }
    return files;
}

QMap<QString, QString> TestUpdateE2e::settings()
{
    QSettings store("Kerbo", "Kerbo");
    store.sync();
    QMap<QString, QString> values;
    for (const QString& key : store.allKeys())
        values[key] = store.value(key).toString();
    return values;
}

QList<qint64> TestUpdateE2e::running(const QString& program)
{
    QList<qint64> pids;
    const QString target = QFileInfo(program).canonicalFilePath();
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // A replaced file shows as "PATH (deleted)".
        const QString exe = QFileInfo("/proc/" + entry + "/exe").symLinkTarget();
        if (number && !target.isEmpty() && (exe == target || exe == target + " (deleted)"))
            pids << pid;
    }
    return pids;
}

void TestUpdateE2e::updatesToTheSignedRelease()
{
    // The README's steps: the installation of Kerbo 111, published with the release tool.
    QVERIFY(publish(m_release));
    const QString prefix = freshPrefix("home prefix");
    QVERIFY(!prefix.isEmpty());
    QCOMPARE(QFileInfo(prefix + "/bin/kerbo").symLinkTarget(), m_programs + "/Kerbo");
    QProcess version;
    version.start(prefix + "/bin/kerbo", {"--version"});
    QVERIFY(version.waitForFinished(10000));
    QCOMPARE(version.readAll().trimmed(), QByteArray("kerbo 1.1.0 (110)"));
    QMap<QString, QByteArray> expected = snapshot(prefix);
    expected["lib/kerbo/Kerbo"] = snapshot(QFileInfo(m_release).path())["kerbo/Kerbo"];

    startKerbo(prefix);
    QTRY_COMPARE_WITH_TIMEOUT(settings().value("successful_update"), QString("true"), 90000);
    // The Updater started the new Kerbo, which stays in the tray.
    QTRY_VERIFY_WITH_TIMEOUT(!running(m_programs + "/Kerbo").isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(running(m_programs + "/Updater").isEmpty(), 20000);
    QCOMPARE(snapshot(prefix), expected);
    QProcess updated;
    updated.start(m_programs + "/Kerbo", {"--version"});
    QVERIFY(updated.waitForFinished(10000));
    QCOMPARE(updated.readAll().trimmed(), QByteArray("kerbo 1.1.0 (111)"));
    QMap<QString, QString> after = m_userSettings;
    after["successful_update"] = "true";
    after["update_version"] = "111";
    QCOMPARE(settings(), after);
}

void TestUpdateE2e::hostileService_data()
{
    QTest::addColumn<Attack>("attack");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("says");

    const int refused = int(Outcome::Refused);
    const auto published = [](const Attack& then) {
        return Attack([then](TestUpdateE2e* t) { return t->publish(t->m_release) && then(t); });
    };
    const auto replace = [published](const QString& path, const QByteArray& content) {
        return published(
            [path, content](TestUpdateE2e* t) { return write(t->served(path), content); });
    };
    const auto editScript = [published](const QByteArray& before, const QByteArray& after) {
        return published([before, after](TestUpdateE2e* t) {
            QByteArray script = contentOf(t->served("update.xml"));
            return script.contains(before) &&
                   write(t->served("update.xml"), script.replace(before, after));
        });
    };
    const QByteArray closeScript = "  </current>";

    // 1. A file that is not program code in place of one that is, or beside them.
    QTest::newRow("1 a text file as Kerbo")
        << replace("Kerbo", "not a program\n") << refused
        << "Update refused: Kerbo is not the file the release names";
    QTest::newRow("1 a BOM before #! as Kerbo")
        << replace("Kerbo", "\xEF\xBB\xBF#!/bin/sh\necho owned\n") << refused
        << "Update refused: Kerbo is not the file the release names";
    QTest::newRow("1 a qt.conf added to the script")
        << editScript(closeScript, "<download url=\"qt.conf\" path=\"qt.conf\"/>" + closeScript)
        << refused << "Update refused: the update script is not the one the publisher signed";
    // 2. Settings that hold the account, the service address or the user's choices.
    QTest::newRow("2 the service address and account in a signed script")
        << Attack([](TestUpdateE2e* t) {
               const QString script = t->m_root + "/evil update.xml";
               return write(script, "<update><current>"
                                    "<download url=\"Kerbo\" path=\"Kerbo\"/>"
                                    "<option key=\"ServiceUrl\" value=\"http://127.0.0.1:9\"/>"
                                    "<option key=\"Username\" value=\"mallory@example.com\"/>"
                                    "</current></update>") &&
                      t->publish(t->m_release, {"--script", script});
           })
        << refused << "Update refused: the script may not change the setting ServiceUrl";
    QTest::newRow("2 autostart and auto-update switched on by an edited script")
        << editScript(closeScript, "<option key=\"Autostart\" value=\"true\"/>"
                                   "<option key=\"Autoupdate\" value=\"true\"/>" +
                                       closeScript)
        << refused << "Update refused: the update script is not the one the publisher signed";
    // 3. Releases that would leave Kerbo's version as it is, and scripts that are not there.
    QTest::newRow("3 a 111 whose Kerbo says 110, signed") << Attack([](TestUpdateE2e* t) {
        return t->publish(t->m_release) && QFile::remove(t->served("Kerbo")) &&
               QFile::copy(t->m_pristine + "/lib/kerbo/Kerbo", t->served("Kerbo")) &&
               t->signServedRelease();
    }) << refused << "Update refused: the updated Kerbo would not be version 111";
    QTest::newRow("3 data files only, signed") << Attack([](TestUpdateE2e* t) {
        return t->publish(t->m_release) &&
               write(t->served("update.xml"),
                     "<update><current><download url=\"Updater\" path=\"Updater\"/>"
                     "</current></update>") &&
               t->signServedRelease();
    }) << refused << "Update refused: the updated Kerbo would not be version 111";
    QTest::newRow("3 no update.xml")
        << published([](TestUpdateE2e* t) { return QFile::remove(t->served("update.xml")); })
        << refused << "Update failed: the update script could not be downloaded";
    QTest::newRow("3 an update.xml that is not XML")
        << replace("update.xml", "<update><current>") << refused
        << "Update refused: the update script is not the one the publisher signed";
    QTest::newRow("3 no manifest") << published([](TestUpdateE2e* t) {
        return QFile::remove(t->served(ReleaseManifest::FileName));
    }) << refused << "Update refused: the release is not signed by the publisher";
    // 4. The Updater hears of no newer version than the one it was started for: it says so,
    // and closing it brings Kerbo back.
    QTest::newRow("4 the Updater hears of nothing newer") << published([](TestUpdateE2e* t) {
        t->m_handOverFrom = "111";
        return true;
    }) << refused << "Update stopped: the service offers no newer version than 111";
    // 5. The first file arrives whole, the second does not: neither is installed.
    QTest::newRow("5 the second file fails")
        << replace("Updater", "not a program\n") << refused
        << "Update refused: Updater is not the file the release names";
    // 6. A download without end, cut off at the size the manifest gives.
    QTest::newRow("6 an endless Kerbo") << published([](TestUpdateE2e* t) {
        QFile file(t->served("Kerbo"));
        return file.open(QIODevice::ReadWrite) && file.resize(qint64(2) << 30);
    }) << refused << "Update refused: Kerbo is not the file the release names";
    // 7. Run as root: no hand-over at all.
    QTest::newRow("7 Kerbo run as root")
        << published([](TestUpdateE2e*) { return true; }) << int(Outcome::NoHandOver) << "";
    // 8. The release tool with paths relative to where it runs: a release that works.
    QTest::newRow("8 published with relative paths")
        << Attack([](TestUpdateE2e* t) { return t->publish("kerbo-111/lib/kerbo", {}, t->m_root); })
        << int(Outcome::Installed) << "";
}

void TestUpdateE2e::hostileService()
{
    QFETCH(Attack, attack);
    QFETCH(int, outcome);
    QFETCH(QString, says);
    m_handOverFrom.clear();
    QVERIFY(attack(this));
    const QString prefix = freshPrefix("prefix");
    QVERIFY(!prefix.isEmpty());
    const QMap<QString, QByteArray> before = snapshot(prefix);
    const int asked = versionRequests();

    if (m_handOverFrom.isEmpty()) {
        startKerbo(prefix, Outcome(outcome) == Outcome::NoHandOver);
    } else {
        // What Kerbo leaves when it hands over, and the Updater it starts.
        QSettings store("Kerbo", "Kerbo");
        store.setValue("successful_update", "false");
        store.setValue("update_version", "111");
        store.sync();
        startAsUser(m_programs + "/Updater", {m_handOverFrom});
    }
    switch (Outcome(outcome)) {
    case Outcome::Installed:
        QTRY_COMPARE_WITH_TIMEOUT(settings().value("successful_update"), QString("true"), 90000);
        QTRY_VERIFY_WITH_TIMEOUT(running(m_programs + "/Updater").isEmpty(), 20000);
        QCOMPARE(contentOf(m_programs + "/Kerbo"), contentOf(m_release + "/Kerbo"));
        return;
    case Outcome::NoHandOver: {
        // Kerbo asks, hears of 111, and stays; no Updater ever runs.
        QTRY_VERIFY_WITH_TIMEOUT(versionRequests() > asked, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!running(m_programs + "/Kerbo").isEmpty(), 20000);
        // What would follow the answer at once: give it the time a hand-over takes.
        QTest::qWait(2000);
        QVERIFY(running(m_programs + "/Updater").isEmpty());
        QVERIFY(!running(m_programs + "/Kerbo").isEmpty());
        QCOMPARE(snapshot(prefix), before);
        QCOMPARE(settings(), m_userSettings);
        return;
    }
    case Outcome::Refused:
        break;
    }

    // The Updater says why and waits; Kerbo is gone meanwhile, nothing is installed.
    QTRY_VERIFY2_WITH_TIMEOUT(contentOf(m_output).contains(says.toUtf8()),
                              qPrintable(contentOf(m_output) + m_server.log()), 90000);
    const QList<qint64> updaters = running(m_programs + "/Updater");
    QCOMPARE(updaters.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(running(m_programs + "/Kerbo").isEmpty(), 20000);
    QCOMPARE(snapshot(prefix), before);
    QMap<QString, QString> pending = m_userSettings;
    pending["successful_update"] = "false";
    pending["update_version"] = "111";
    QCOMPARE(settings(), pending);

    // Closing the window brings the old Kerbo back, which remembers that 111 did not install
    // and does not hand over again; the user's autostart stays on.
    // Asked again until it is gone: a close that comes while the window is still being
    // mapped can be lost.
    QTRY_VERIFY2_WITH_TIMEOUT((closeWindowsOf(updaters.first()),
                               !running(m_programs + "/Updater").contains(updaters.first())),
                              qPrintable(contentOf(m_output)), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!running(m_programs + "/Kerbo").isEmpty(), 20000);
    QMap<QString, QString> remembered = m_userSettings;
    remembered["failed_update"] = "111";
    QTRY_COMPARE_WITH_TIMEOUT(settings(), remembered, 30000);
    // The hand-over would follow at once: give it the time one takes.
    QTest::qWait(2000);
    QVERIFY(running(m_programs + "/Updater").isEmpty());
    QVERIFY(!running(m_programs + "/Kerbo").isEmpty());
    QCOMPARE(snapshot(prefix), before);
}

QTEST_GUILESS_MAIN(TestUpdateE2e)
#include "tst_update_e2e.moc"
