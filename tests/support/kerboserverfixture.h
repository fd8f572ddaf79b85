// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// Runs the real kerbo-server for a test: its own data folder in a temporary directory, a free
// loopback port, and the administration commands to fill it. The destructor stops the server.
// After stop() or kill(), start() runs it again on the same port and data.
// With KERBO_TEST_STORE=postgres in the environment the service keeps its data in a database
// of the tests' private PostgreSQL (pictures included) instead of its SQLite file.
class KerboServerFixture
{
public:
    struct CommandResult
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    KerboServerFixture();
    // A second server on the same database as `other` (a PostgreSQL one), with a data folder
    // of its own (As) or in the same data folder, for pictures kept in a folder all servers
    // share (AndFolderAs).
    enum class SameDatabase { As, AndFolderAs };
    KerboServerFixture(SameDatabase, const KerboServerFixture& other);
    ~KerboServerFixture();
    KerboServerFixture(const KerboServerFixture&) = delete;
    KerboServerFixture& operator=(const KerboServerFixture&) = delete;

    // Starts `kerbo-server serve` and waits until it answers; false (with the reason in log())
    // when it does not.
    bool start();
    // Options added to `serve` at every start, e.g. {"--limit", "body-grace=1"}.
    void setServeOptions(const QStringList& options) { m_serveOptions = options; }
    // Preloads the tests' fault library into the server at every start; a fault is on while a
    // file of its name exists in faultDir() (see faultshim.cpp): setFault(name, true).
    void setFaults(bool on) { m_faults = on; }
    QString faultDir() const;
    void setFault(const QString& name, bool on) const;
    // The soft and hard limit of open files the server starts with; 0: inherited.
    void setOpenFileLimit(unsigned long limit) { m_openFiles = limit; }
    // The running server's process id, 0 when it does not run.
    qint64 processId() const;
    // SIGTERM, then waits for the exit (SIGKILL after 30 s).
    void stop();
    // SIGKILL, no chance to finish anything.
    void kill();
    // SIGTERM without waiting; waitForExit() then waits for the server to finish.
    void terminate();
    bool waitForExit(int timeoutMs);
    bool isRunning() const;
    // The exit code of the last run that ended normally, -1 after a crash or kill.
    int exitCode() const { return m_exitCode; }

    QString baseUrl() const; // "http://127.0.0.1:PORT"
    quint16 port() const { return m_port; }
    QString dataDir() const;
    QString databasePath() const;
    QString downloadsDir() const;
    QString picturesDir() const;
    // The PostgreSQL connection string, empty with SQLite.
    QString databaseUrl() const { return m_databaseUrl; }
    bool usesPostgres() const { return !m_databaseUrl.isEmpty(); }
    // One SQL statement on the service's database; rows as "a|b" lines.
    QByteArray query(const QString& sql) const;
    // A client of the service's database (psql or sqlite3) reading statements from its
    // standard input, for a test that holds a transaction open.
    std::unique_ptr<QProcess> sqlSession() const;

    // `user add` with the typed password on standard input.
    bool addUser(const QString& email, const QString& password, int accountType = 0);
    // `user passwd`.
    bool setPassword(const QString& email, const QString& password);
    // `group add`: the new group's id, or -1.
    int addGroup(const QString& email, const QString& title);
    // Writes a file under the downloads folder (folders made as needed), e.g.
    // addDownload("versions/111/linux/update.xml", script).
    bool addDownload(const QString& relativePath, const QByteArray& content);

    // Everything the running (and earlier) server printed: the access log and events.
    QString log() const;

    // Runs kerbo-server with these arguments and standard input, for tests of the command line.
    CommandResult run(const QStringList& arguments, const QByteArray& input = {}) const;
    static QString programPath();
    // What the client sends in place of a typed password: lowercase hex MD5 of its Latin-1 bytes.
    static QString passwordDigest(const QString& typedPassword);

    // Where the data is, as every command takes it: "--data DIR" and "--database URL".
    QStringList storeArguments() const;
    // `kerbo-server COMMAND SUB` on this server's data with further arguments.
    CommandResult admin(const QString& command, const QString& sub,
                        const QStringList& arguments) const
    {
        return run(QStringList{command, sub} + storeArguments() + arguments);
    }

private:
    void collectOutput() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    mutable QByteArray m_log;
    QStringList m_serveOptions;
    bool m_faults = false;
    unsigned long m_openFiles = 0;
    QString m_databaseUrl;
    QString m_sharedDataDir; // another server's data folder, when this one uses it too
    quint16 m_port = 0;
    int m_exitCode = -1;
};
