// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerboserverfixture.h"

#include "postgrescluster.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

// Applies separately to launching a process and to waiting for the server's listening line.
constexpr int kStartTimeoutMs = 20000;
constexpr int kCommandTimeoutMs = 60000;

QString temporaryBase()
{
    // KERBO_TEST_TMP moves the test folders elsewhere. QTemporaryDir replaces the XXXXXX with
    // random characters.
    const QString base = qEnvironmentVariable("KERBO_TEST_TMP");
    return (base.isEmpty() ? QDir::tempPath() : base) + "/kerbo-server-XXXXXX";
}

// A plain HTTP request on a socket of its own, so the check needs no event loop.
bool answersVersion(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(2000)) {
        return false;
    }
    socket.write("GET /api2/version? HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    // One deadline for the whole reply: each wait gets only the time that is left, so a server
    // sending in small pieces cannot stretch it beyond about 5 seconds.
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && !reply.contains("</response>")) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            break;
        }
        reply += socket.readAll();
    }
    return reply.startsWith("HTTP/1.1 200") && reply.contains("<version>");
}

} // namespace

KerboServerFixture::KerboServerFixture()
    : m_dir(std::make_unique<QTemporaryDir>(temporaryBase()))
{
    // With the URL left empty, usesPostgres() is false and everything below works on the SQLite
    // file.
    if (qEnvironmentVariable("KERBO_TEST_STORE") != QLatin1String("postgres")) {
        return;
    }
    PostgresCluster* cluster = PostgresCluster::shared();
    if (cluster) {
        m_databaseUrl = cluster->createDatabase();
    }
    // Reached both when there is no cluster and when creating the database failed. The URL must
    // not stay empty, or the fixture would quietly test SQLite instead.
    if (m_databaseUrl.isEmpty()) {
        // start() and every command fail on it, with this in the log.
        m_databaseUrl = QStringLiteral("host=/nonexistent dbname=none");
        m_log +=
            "fixture: no PostgreSQL for the test: " + PostgresCluster::failure().toUtf8() + "\n";
    }
}

// Only the database and, with AndFolderAs, the path of the data folder are taken over; port,
// options and faults are this server's own. The shared folder belongs to the other fixture and is
// deleted with it, so that fixture must live longer.
KerboServerFixture::KerboServerFixture(SameDatabase sharing, const KerboServerFixture& other)
    : m_dir(std::make_unique<QTemporaryDir>(temporaryBase()))
    , m_databaseUrl(other.m_databaseUrl)
    , m_sharedDataDir(sharing == SameDatabase::AndFolderAs ? other.dataDir() : QString())
{}

QStringList KerboServerFixture::storeArguments() const
{
    QStringList arguments{QStringLiteral("--data"), dataDir()};
    if (usesPostgres()) {
        arguments << QStringLiteral("--database") << m_databaseUrl;
    }
    return arguments;
}

// With SQLite, error messages are not part of the result, so a failed statement can look like one
// without rows.
QByteArray KerboServerFixture::query(const QString& sql) const
{
    if (usesPostgres()) {
        PostgresCluster* cluster = PostgresCluster::shared();
        return cluster ? cluster->query(m_databaseUrl, sql) : QByteArray();
    }
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {databasePath(), sql});
    sqlite.waitForFinished(kCommandTimeoutMs);
    return sqlite.readAllStandardOutput();
}

// The caller owns the process. The result is null when PostgreSQL is wanted but no cluster is
// available.
std::unique_ptr<QProcess> KerboServerFixture::sqlSession() const
{
    if (usesPostgres()) {
        PostgresCluster* cluster = PostgresCluster::shared();
        return cluster ? cluster->session(m_databaseUrl) : nullptr;
    }
    auto sqlite = std::make_unique<QProcess>();
    sqlite->start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), databasePath()});
    sqlite->waitForStarted(kCommandTimeoutMs);
    return sqlite;
}

KerboServerFixture::~KerboServerFixture()
{
    // The server has to end before the members are destroyed, because m_dir removes the folder it
    // works in.
    stop();
}

QString KerboServerFixture::programPath()
{
    return QStringLiteral(KERBO_SERVER_PROGRAM);
}

QString KerboServerFixture::passwordDigest(const QString& typedPassword)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(typedPassword.toLatin1(), QCryptographicHash::Md5).toHex());
}

QString KerboServerFixture::dataDir() const
{
    return m_sharedDataDir.isEmpty() ? m_dir->path() + "/data" : m_sharedDataDir;
}

QString KerboServerFixture::databasePath() const
{
    return dataDir() + "/kerbo.db";
}

QString KerboServerFixture::downloadsDir() const
{
    return dataDir() + "/downloads";
}

QString KerboServerFixture::picturesDir() const
{
    return dataDir() + "/pictures";
}

QString KerboServerFixture::faultDir() const
{
    // Lies beside the data folder, not in it, and always in this fixture's own directory. Two
    // servers sharing data can therefore have different faults.
    return m_dir->path() + "/faults";
}

// The preloaded library looks for the file at each call it intercepts, so a fault can be switched
// while the server runs. It has no effect on a server started without setFaults(true).
void KerboServerFixture::setFault(const QString& name, bool on) const
{
    QDir().mkpath(faultDir());
    QFile flag(faultDir() + "/" + name);
    if (on) {
        flag.open(QIODevice::WriteOnly);
    } else {
        flag.remove();
    }
}

QString KerboServerFixture::baseUrl() const
{
    // The port is 0 until the first successful start, so the address is of use only after that.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

qint64 KerboServerFixture::processId() const
{
    return isRunning() ? m_process->processId() : 0;
}

bool KerboServerFixture::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

// readAll() removes what it returns, so each piece of output enters the log once. m_log is mutable
// so that log() can fetch new output and stay const.
void KerboServerFixture::collectOutput() const
{
    if (m_process) {
        m_log += m_process->readAll();
    }
}

QString KerboServerFixture::log() const
{
    collectOutput();
    return QString::fromUtf8(m_log);
}

bool KerboServerFixture::start()
{
    if (isRunning()) {
        return true;
    }
    // The old process object is replaced next, and output not yet fetched from it would be lost.
    collectOutput();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    if (m_faults) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KERBO_FAULT_SHIM));
        environment.insert(QStringLiteral("KERBO_FAULT_DIR"), faultDir());
        QDir().mkpath(faultDir());
        m_process->setProcessEnvironment(environment);
    }
    if (m_openFiles > 0) {
        const rlim_t limit = m_openFiles;
        // The modifier runs in the child before the server program is loaded, so the limit of the
        // test process stays as it is.
        m_process->setChildProcessModifier([limit] {
            const rlimit files{limit, limit};
            ::setrlimit(RLIMIT_NOFILE, &files);
        });
    }
    // The first run takes any free port; later runs keep it, so stored addresses stay valid.
    m_process->start(programPath(), QStringList{QStringLiteral("serve")} + storeArguments() +
                                        QStringList{QStringLiteral("--listen"),
                                                    QStringLiteral("127.0.0.1:%1").arg(m_port)} +
                                        m_serveOptions);
    if (!m_process->waitForStarted(kStartTimeoutMs)) {
        m_log += "fixture: cannot start " + programPath().toUtf8() + "\n";
        return false;
    }
    static const QRegularExpression listening(
        QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    QDeadlineTimer deadline(kStartTimeoutMs);
    // Collects this run's output only. m_log may still hold the listening line of an earlier run,
    // and the line may arrive in several pieces.
    QByteArray output;
    while (!deadline.hasExpired()) {
        // A server that has already exited ends the wait early instead of using up the timeout.
        if (m_process->state() == QProcess::NotRunning) {
            break;
        }
        // Short waits, so that the exit and the deadline are checked again even when the server
        // prints nothing.
        m_process->waitForReadyRead(100);
        const QByteArray chunk = m_process->readAll();
        output += chunk;
        m_log += chunk;
        const auto match = listening.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            // Kept for the next start: the first run asks for port 0, and later ones ask for the
            // port reported here.
            m_port = static_cast<quint16>(match.captured(1).toUInt());
            // The listening line alone is not enough; a real request has to be answered as well.
            return answersVersion(m_port);
        }
    }
    m_log += m_process->readAll();
    m_log += "fixture: kerbo-server did not start listening\n";
    kill();
    return false;
}

void KerboServerFixture::stop()
{
    if (!isRunning()) {
        return;
    }
    m_process->terminate();
    if (!m_process->waitForFinished(30000)) {
        kill();
        return;
    }
    collectOutput();
    // After a crash exitCode() has no meaningful value, so -1 stands for any end that was not
    // normal.
    m_exitCode = m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
}

void KerboServerFixture::terminate()
{
    if (isRunning()) {
        m_process->terminate();
    }
}

bool KerboServerFixture::waitForExit(int timeoutMs)
{
    if (!m_process) {
        return true;
    }
    // The state is asked first because waitForFinished() returns false for a process that has
    // already ended, which would look like a timeout.
    if (m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(timeoutMs)) {
        return false;
    }
    collectOutput();
    // terminate() does not record the exit code, so after it the code is available only once this
    // has returned true.
    m_exitCode = m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
    return true;
}

void KerboServerFixture::kill()
{
    if (!isRunning()) {
        return;
    }
    m_process->kill();
    m_process->waitForFinished(10000);
    collectOutput();
    m_exitCode = -1;
}

// Runs in a process of its own and leaves m_process alone, so it can be used while the server is
// running. A command that cannot start or takes too long returns the default result, with exit
// code -1 and no output.
KerboServerFixture::CommandResult KerboServerFixture::run(const QStringList& arguments,
                                                          const QByteArray& input) const
{
    CommandResult result;
    QProcess process;
    process.start(programPath(), arguments);
    if (!process.waitForStarted(kStartTimeoutMs)) {
        return result;
    }
    process.write(input);
    // Gives the command an end of input; one that reads to the end would otherwise wait until the
    // timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(kCommandTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

// The password goes in as one line on standard input, not as an argument. What the command prints
// as errors is added to log(), which helps when a test fails here.
bool KerboServerFixture::addUser(const QString& email, const QString& password, int accountType)
{
    const auto r =
        run(QStringList{QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("--create")} +
                storeArguments() +
                QStringList{QStringLiteral("--email"), email, QStringLiteral("--account-type"),
                            QString::number(accountType)},
            password.toUtf8() + '\n');
    m_log += r.err;
    return r.exitCode == 0;
}

bool KerboServerFixture::setPassword(const QString& email, const QString& password)
{
    const auto r = run(QStringList{QStringLiteral("user"), QStringLiteral("passwd")} +
                           storeArguments() + QStringList{QStringLiteral("--email"), email},
                       password.toUtf8() + '\n');
    m_log += r.err;
    return r.exitCode == 0;
}

int KerboServerFixture::addGroup(const QString& email, const QString& title)
{
    const auto r =
        run(QStringList{QStringLiteral("group"), QStringLiteral("add")} + storeArguments() +
            QStringList{QStringLiteral("--email"), email, QStringLiteral("--title"), title});
    m_log += r.err;
    bool ok = false;
    // The command prints the id as a line, so "7\n" becomes 7. Output that is not a number clears
    // ok and gives -1 even if the exit code is 0.
    const int id = r.out.trimmed().toInt(&ok);
    return r.exitCode == 0 && ok ? id : -1;
}

bool KerboServerFixture::addDownload(const QString& relativePath, const QByteArray& content)
{
    // cleanPath() resolves ".." before the check: "../kerbo.db" ends up outside the downloads
    // folder and is refused before any folder is made. The slash in the compared prefix also keeps
    // out a sibling such as "downloads-old".
    const QString path = QDir::cleanPath(downloadsDir() + "/" + relativePath);
    if (!path.startsWith(downloadsDir() + "/") || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QFile file(path);
    // A partly written file counts as a failure. A file already at this path is overwritten.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
