// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerboserverfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <csignal>

// A self-update as a user meets it: Kerbo 110 installed with `cmake --install` into a prefix
// of the user's own, a kerbo-server offering a Kerbo 111 that the release tool signed, and
// the real programs doing the rest. The installed Updater trusts the tests' publisher key.
class TestUpdateE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void updatesToTheSignedRelease();
    void refusesATamperedRelease();

private:
    // Installs the build into a new prefix; its program directory.
    QString installPrefix(const QString& name);
    // Starts the installed `kerbo` command, its output (and the Updater's) going to a file.
    void startKerbo(const QString& prefix);
    static QByteArray contentOf(const QString& path);
    static QString setting(const QString& key);
    // The processes that run this program file.
    static QList<qint64> running(const QString& program);

    KerboServerFixture m_server;
    QString m_root;
    QString m_output;
    QStringList m_programs;
};

void TestUpdateE2e::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs the test command's X display");
    m_root = qEnvironmentVariable("KERBO_TEST_TMP");
    QVERIFY(!m_root.isEmpty());
    m_output = m_root + "/kerbo-output.txt";
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));

    // Release 111: what an installation of Kerbo 111 holds, published by the release tool.
    const QString release = m_root + "/release/lib/kerbo";
    QVERIFY(QDir().mkpath(release));
    QVERIFY(QFile::copy(KERBO_111, release + "/Kerbo"));
    QVERIFY(QFile::copy(KERBO_UPDATER_TESTKEY, release + "/Updater"));
    QProcess publish;
    publish.setProcessChannelMode(QProcess::MergedChannels);
    publish.start(KERBO_RELEASE_TOOL, {"publish", "--key", KERBO_TEST_KEY, "--version", "111",
                                       "--from", release, "--data", m_server.dataDir()});
    QVERIFY(publish.waitForFinished(60000));
    QVERIFY2(publish.exitCode() == 0, publish.readAll().constData());

    QSettings settings("Kerbo", "Kerbo");
    settings.setValue("ServiceUrl", m_server.baseUrl());
    settings.setValue("Username", "ann@example.com");
    settings.setValue("Autostart", "false");
    settings.setValue("Autoupdate", "true");
}

void TestUpdateE2e::cleanup()
{
    // The Kerbo the Updater started, or an Updater left open: exactly these programs' processes.
    for (const QString& program : m_programs)
        for (qint64 pid : running(program))
            ::kill(pid_t(pid), SIGTERM);
    for (const QString& program : m_programs)
        QTRY_VERIFY_WITH_TIMEOUT(running(program).isEmpty(), 10000);
    m_programs.clear();
}

QString TestUpdateE2e::installPrefix(const QString& name)
{
    const QString prefix = m_root + "/" + name;
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    // Staged under a root of its own too, so a rule with an absolute destination cannot reach
    // the machine's own folders.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DESTDIR", m_root + "/stage");
    install.setProcessEnvironment(environment);
    install.start(KERBO_CMAKE, {"--install", KERBO_BUILD_DIR, "--prefix", prefix});
    if (!install.waitForFinished(120000) || install.exitCode() != 0) {
        qWarning() << install.readAll();
        return {};
    }
    if (!QFile::rename(m_root + "/stage" + prefix, prefix))
        return {};
    const QString programs = prefix + "/lib/kerbo";
    // The installed Updater as a publisher with the test key would ship it.
    QFile::remove(programs + "/Updater");
    if (!QFile::copy(KERBO_UPDATER_TESTKEY, programs + "/Updater"))
        return {};
    m_programs << programs + "/Kerbo" << programs + "/Updater";
    return programs;
}

void TestUpdateE2e::startKerbo(const QString& prefix)
{
    QFile::remove(m_output);
    QProcess kerbo;
    // The Updater inherits the file, so its words land there too.
    kerbo.setStandardOutputFile(m_output);
    kerbo.setStandardErrorFile(m_output, QIODevice::Append);
    // Through the command on the PATH, as a user starts it.
    kerbo.start(prefix + "/bin/kerbo", {});
    QVERIFY(kerbo.waitForStarted());
    // Kerbo 110 hears of 111, hands over and ends.
    QVERIFY2(kerbo.waitForFinished(30000), qPrintable(contentOf(m_output)));
    QCOMPARE(kerbo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kerbo.exitCode(), 0);
}

QByteArray TestUpdateE2e::contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestUpdateE2e::setting(const QString& key)
{
    return QSettings("Kerbo", "Kerbo").value(key).toString();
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
        if (number && !target.isEmpty() && exe.startsWith(target))
            pids << pid;
    }
    return pids;
}

void TestUpdateE2e::updatesToTheSignedRelease()
{
    const QString programs = installPrefix("home prefix");
    QVERIFY(!programs.isEmpty());
    const QString prefix = QFileInfo(programs).path().section('/', 0, -2);
    QCOMPARE(QFileInfo(prefix + "/bin/kerbo").symLinkTarget(), programs + "/Kerbo");
    QProcess version;
    version.start(prefix + "/bin/kerbo", {"--version"});
    QVERIFY(version.waitForFinished(10000));
    QCOMPARE(version.readAll().trimmed(), QByteArray("kerbo 1.1.0 (110)"));

    startKerbo(prefix);
    QTRY_COMPARE_WITH_TIMEOUT(setting("successful_update"), QString("true"), 60000);
    QCOMPARE(contentOf(programs + "/Kerbo"), contentOf(KERBO_111));
    QVERIFY(QFileInfo(programs + "/Kerbo").isExecutable());
    // The Updater started the new Kerbo, which stays in the tray.
    QTRY_VERIFY_WITH_TIMEOUT(!running(programs + "/Kerbo").isEmpty(), 20000);
    QProcess updated;
    updated.start(programs + "/Kerbo", {"--version"});
    QVERIFY(updated.waitForFinished(10000));
    QCOMPARE(updated.readAll().trimmed(), QByteArray("kerbo 1.1.0 (111)"));
}

void TestUpdateE2e::refusesATamperedRelease()
{
    // The service now hands out a Kerbo that is not the one the publisher signed.
    const QString served = m_server.downloadsDir() + "/versions/111/linux/Kerbo";
    QFile file(served);
    QVERIFY(file.open(QIODevice::Append));
    file.write("tampered");
    file.close();

    const QString programs = installPrefix("other prefix");
    QVERIFY(!programs.isEmpty());
    const QByteArray before = contentOf(programs + "/Kerbo");
    startKerbo(QFileInfo(programs).path().section('/', 0, -2));

    QTRY_VERIFY_WITH_TIMEOUT(
        contentOf(m_output).contains("Update failed: the signature was refused"), 60000);
    QCOMPARE(contentOf(programs + "/Kerbo"), before);
    QCOMPARE(setting("successful_update"), QString("false"));
    // The Updater's window stays open with its message; Kerbo was not started again.
    QVERIFY(!running(programs + "/Updater").isEmpty());
    QVERIFY(running(programs + "/Kerbo").isEmpty());
    QCOMPARE(QDir(programs).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Kerbo", "Updater"}));
}

QTEST_GUILESS_MAIN(TestUpdateE2e)
#include "tst_update_e2e.moc"
