// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

#include <memory>

class QTemporaryDir;

// A private PostgreSQL 15 for the tests of one process: made with initdb in a temporary folder
// and listening only on a Unix socket there. PostgreSQL refuses to run as root, so under root
// it runs as an unprivileged user made for the tests. Each caller gets a database of its own.
class PostgresCluster
{
public:
    // The cluster of this process, started at the first call; nullptr (with the reason in
    // failure()) when it cannot run.
    static PostgresCluster* shared();
    static QString failure();

    ~PostgresCluster();

    // Creates an empty database and gives its libpq connection string; empty on failure.
    QString createDatabase();
    // Runs one SQL statement in the database with psql; the rows as "a|b" lines.
    QByteArray query(const QString& conninfo, const QString& sql) const;
    // psql on the database, reading statements from its standard input, already started.
    std::unique_ptr<QProcess> session(const QString& conninfo) const;

private:
    PostgresCluster() = default;
    bool start(QString& error);
    bool runAsOwner(const QString& program, const QStringList& args, QString& error) const;
    void prepareProcess(QProcess& process) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_server;
    QString m_socketDir;
    uint m_uid = 0;
    uint m_gid = 0;
    int m_databases = 0;
};
