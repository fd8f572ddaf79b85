// SPDX-License-Identifier: GPL-3.0-or-later
#include "postgrescluster.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace {

// Starts a throw-away PostgreSQL server for the tests and hands out databases and psql processes
// on it. shared() builds the cluster on its first call: start() picks the owner, makes the folder,
// runs initdb, then launches postgres and waits until it is ready. That folder holds the data and
// the socket, and the connection strings from createDatabase(), which query() and session() take,
// point to it. The server's programs go through prepareProcess() to drop root, while the client
// programs run as the caller.
const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin/");
// Under root the cluster runs as this user, made for the tests when missing.
const char* const kTestUser = "kerbo-pgtest";
constexpr int kTimeoutMs = 60000;

QString g_failure;

// Without root the caller's own ids are used, so no user is made and the later chown changes
// nothing. Under root the exit code of useradd is not looked at; the second lookup decides.
bool findOrMakeUser(uint& uid, uint& gid, QString& error)
{
    if (::geteuid() != 0) {
        uid = ::geteuid();
        gid = ::getegid();
        return true;
    }
    if (!::getpwnam(kTestUser)) {
        QProcess add;
        add.start(QStringLiteral("useradd"),
                  {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                   QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"),
                   QString::fromLatin1(kTestUser)});
        add.waitForFinished(kTimeoutMs);
    }
    // Another test may have made the user at the same moment; either way it exists now.
    const passwd* user = ::getpwnam(kTestUser);
    if (!user) {
        error = QStringLiteral("cannot create the user %1").arg(QString::fromLatin1(kTestUser));
        return false;
    }
    uid = user->pw_uid;
    gid = user->pw_gid;
    return true;
}

} // namespace

PostgresCluster* PostgresCluster::shared()
{
    // The lambda runs once per process, so a failed start is not tried again: later calls also get
    // nullptr, and g_failure keeps the reason. Resetting a half-started cluster runs its
    // destructor, which stops a server that was already launched.
    static std::unique_ptr<PostgresCluster> cluster = [] {
        std::unique_ptr<PostgresCluster> made(new PostgresCluster);
        if (!made->start(g_failure)) {
            made.reset();
        }
        return made;
    }();
    return cluster.get();
}

QString PostgresCluster::failure()
{
    return g_failure;
}

void PostgresCluster::prepareProcess(QProcess& process) const
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (::geteuid() == 0) {
        const uid_t uid = m_uid;
        const gid_t gid = m_gid;
        // Runs in the child before the program is executed. The groups go first and the user last,
        // because after setuid() the process may no longer change its groups. If a step fails the
        // child exits instead of going on as root.
        process.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
                ::_exit(126);
            }
        });
    }
}

bool PostgresCluster::runAsOwner(const QString& program, const QStringList& args,
                                 QString& error) const
{
    QProcess process;
    prepareProcess(process);
    process.start(kBin + program, args);
    // waitForFinished() is also false when the program could not be started; the error then names
    // the program with no output after the colon.
    if (!process.waitForFinished(kTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        error = program + ": " + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

bool PostgresCluster::start(QString& error)
{
    if (!QFile::exists(kBin + "postgres")) {
        error = QStringLiteral("PostgreSQL 15 is not installed (scripts/install-deps.sh)");
        return false;
    }
    if (!findOrMakeUser(m_uid, m_gid, error)) {
        return false;
    }
    // Outside the test's private folder, which the cluster's user cannot enter.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/kerbo-pg-XXXXXX");
    // QTemporaryDir makes the folder for its creator alone, so under root initdb could not write
    // there without the chown.
    if (!m_dir->isValid() ||
        ::chown(QFile::encodeName(m_dir->path()).constData(), m_uid, m_gid) != 0) {
        error = QStringLiteral("cannot prepare a folder for PostgreSQL");
        return false;
    }
    const QString data = m_dir->path() + "/data";
    m_socketDir = m_dir->path();
    if (!runAsOwner(QStringLiteral("initdb"),
                    {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("kerbo"),
                     QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
                     QStringLiteral("UTF8"), QStringLiteral("--locale=C"),
                     QStringLiteral("--no-sync")},
                    error)) {
        return false;
    }
    m_server = std::make_unique<QProcess>();
    prepareProcess(*m_server);
    // Only a socket in the private folder; durability of the tests' own database is not what
    // they check, so it skips the syncs.
    m_server->start(kBin + "postgres",
                    {QStringLiteral("-D"), data, QStringLiteral("-k"), m_socketDir,
                     QStringLiteral("-c"), QStringLiteral("listen_addresses="),
                     QStringLiteral("-c"), QStringLiteral("fsync=off"), QStringLiteral("-c"),
                     QStringLiteral("max_connections=300"), QStringLiteral("-c"),
                     QStringLiteral("shared_buffers=32MB")});
    QDeadlineTimer deadline(kTimeoutMs);
    while (!deadline.hasExpired()) {
        if (m_server->state() == QProcess::NotRunning) {
            error = "postgres: " + QString::fromLocal8Bit(m_server->readAll());
            return false;
        }
        // The server writes its state into postmaster.pid, and "ready" appears there once it
        // accepts connections. A file that is missing or says otherwise means another round.
        QFile pid(data + "/postmaster.pid");
        if (pid.open(QIODevice::ReadOnly) && pid.readAll().contains("ready")) {
            return true;
        }
        // Paces the loop at up to 50 ms a round and lets QProcess notice output or an exit, which
        // the state() check above relies on.
        m_server->waitForReadyRead(50);
    }
    error = QStringLiteral("postgres did not get ready");
    return false;
}

// Stops the server before the members go: m_dir removes the folder in its own destructor, after
// this body, when the server must no longer be using it.
PostgresCluster::~PostgresCluster()
{
    if (m_server && m_server->state() != QProcess::NotRunning) {
        // The fast shutdown: ends the sessions and stops at once.
        ::kill(static_cast<pid_t>(m_server->processId()), SIGINT);
        if (!m_server->waitForFinished(30000)) {
            m_server->kill();
            m_server->waitForFinished();
        }
    }
}

QString PostgresCluster::createDatabase()
{
    // The counter goes up before use, so the names are kerbo1, kerbo2 and so on; a failed creation
    // uses up its number too.
    const QString name = QStringLiteral("kerbo%1").arg(++m_databases);
    QProcess create;
    // A host that begins with a slash is taken as the directory of a Unix socket.
    create.start(kBin + "createdb", {QStringLiteral("-h"), m_socketDir, QStringLiteral("-U"),
                                     QStringLiteral("kerbo"), name});
    if (!create.waitForFinished(kTimeoutMs) || create.exitCode() != 0) {
        return {};
    }
    return QStringLiteral("host=%1 user=kerbo dbname=%2").arg(m_socketDir, name);
}

std::unique_ptr<QProcess> PostgresCluster::session(const QString& conninfo) const
{
    auto psql = std::make_unique<QProcess>();
    psql->start(kBin + "psql", {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"),
                                QStringLiteral("-t"), QStringLiteral("-d"), conninfo});
    psql->waitForStarted(kTimeoutMs);
    return psql;
}

// Errors go to standard error, which is not returned, so a failed statement can look the same as
// one without rows.
QByteArray PostgresCluster::query(const QString& conninfo, const QString& sql) const
{
    QProcess psql;
    psql.start(kBin + "psql",
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"),
                QStringLiteral("-t"), QStringLiteral("-d"), conninfo, QStringLiteral("-c"), sql});
    psql.waitForFinished(kTimeoutMs);
    return psql.readAllStandardOutput();
}
