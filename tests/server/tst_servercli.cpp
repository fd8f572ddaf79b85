// SPDX-License-Identifier: GPL-3.0-or-later
// kerbo-server's command line: every command works without a terminal, and every wrong use
// ends with a clear message and a non-zero exit.
#include "kerboserverfixture.h"
#include "readonlydir.h"
#include "serviceclient.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

class TestServerCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void help_data();
    void help();
    void wrongUse_data();
    void wrongUse();
    void accountsAndGroups();
    void serveRefusesBusyPort();
    void newerDatabaseIsLeftAlone();
    void migrateRefusedWhileServing();
    void serveRefusesADatabaseItCannotWrite();
    void adminCommandsNeedAService_data();
    void adminCommandsNeedAService();

private:
    // Takes the list by value, so the caller's arguments stay as they are while the option and the
    // shared folder are appended: group add becomes group add --data DIR.
    QStringList withData(QStringList args) const { return args << "--data" << m_server.dataDir(); }

    // Lives as long as the test object, so what one test stores is still there for the later ones.
    // Qt Test runs the slots in the order they are declared.
    KerboServerFixture m_server;
};

// Qt Test calls this once before the first table is built. A failed check here keeps the other
// tests from running. The rows for a duplicate account, a short new password and a second group of
// one title depend on these two entries.
void TestServerCli::initTestCase()
{
    QVERIFY(m_server.addUser("taken@example.com", "a long password", 1));
    QVERIFY(m_server.addGroup("taken@example.com", "Team") > 0);
}

void TestServerCli::help_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("usage");

    QTest::newRow("program") << QStringList{"--help"} << "Usage: kerbo-server COMMAND";
    // The expected text ends in a newline, so a version that merely begins with
    // KERBO_PACKAGE_VERSION does not pass the prefix check in help().
    QTest::newRow("version") << QStringList{"--version"}
                             << QStringLiteral("kerbo-server " KERBO_PACKAGE_VERSION "\n");
    QTest::newRow("serve") << QStringList{"serve", "--help"} << "Usage: kerbo-server serve";
    QTest::newRow("user add") << QStringList{"user", "add", "--help"}
                              << "Usage: kerbo-server user add";
    QTest::newRow("user passwd") << QStringList{"user", "passwd", "--help"}
                                 << "Usage: kerbo-server user passwd";
    QTest::newRow("group add") << QStringList{"group", "add", "--help"}
                               << "Usage: kerbo-server group add";
}

void TestServerCli::help()
{
    QFETCH(QStringList, args);
    QFETCH(QString, usage);

    const auto r = m_server.run(args);
    QCOMPARE(r.exitCode, 0);
    // Only the start is compared, so the help text after the usage line can change freely. On
    // failure the real output is printed.
    QVERIFY2(r.out.startsWith(usage.toUtf8()), r.out.constData());
}

void TestServerCli::wrongUse_data()
{
    QTest::addColumn<QStringList>("args");
    // Rows must give this column a QByteArray outright: Qt Test stores a plain string literal as a
    // QString, which does not match the column type.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    // The seeded folder, so that a row fails for the fault it names and not for want of a service.
    const QString data = m_server.dataDir();
    QTest::newRow("no command") << QStringList{} << QByteArray() << "no command given";
    QTest::newRow("unknown command")
        << QStringList{"start"} << QByteArray() << "unknown command 'start'";
    QTest::newRow("user without sub-command")
        << QStringList{"user"} << QByteArray() << "needs a sub-command";
    QTest::newRow("serve without data") << QStringList{"serve"} << QByteArray() << "needs --data";
    // With --data given, the unknown option is the only thing wrong.
    QTest::newRow("unknown option") << QStringList{"serve", "--data", data, "--port", "1"}
                                    << QByteArray() << "unknown option '--port'";
    QTest::newRow("option without value")
        << QStringList{"serve", "--data"} << QByteArray() << "needs a value";
    // 99999 lies above 65535, the highest TCP port.
    QTest::newRow("bad port") << QStringList{"serve", "--data", data, "--listen", "127.0.0.1:99999"}
                              << QByteArray() << "not a port number";
    QTest::newRow("listen without port")
        << QStringList{"serve", "--data", data, "--listen", "localhost"} << QByteArray()
        << "needs ADDR:PORT";
    QTest::newRow("bad public address")
        << QStringList{"serve", "--data", data, "--public-url", "ftp://x"} << QByteArray()
        << "must start with http:// or https://";
    // Each limit takes only what the part of the service that uses it can.
    QTest::newRow("header size beyond the parser")
        << QStringList{"serve", "--data", data, "--limit", "header-size=4294967296"} << QByteArray()
        << "the limit header-size needs a whole number of bytes from 1024 to 67108864";
    // 100000 is a whole number, so the refusal has to come from the range and not from reading the
    // value.
    QTest::newRow("more hash threads than a machine runs")
        << QStringList{"serve", "--data", data, "--limit", "hash-threads=100000"} << QByteArray()
        << "the limit hash-threads needs a whole number from 1 to 1024";
    // The seeded address in another letter case: the row passes only if accounts are told apart
    // without regard to case. The password is long enough, so it cannot be the reason.
    QTest::newRow("duplicate account")
        << QStringList{"user", "add", "--data", data, "--email", "TAKEN@example.com"}
        << QByteArray("a long password\n") << "already exists";
    QTest::newRow("bad account type")
        << QStringList{"user",    "add",           "--data",         data,
                       "--email", "n@example.com", "--account-type", "two"}
        << QByteArray("a long password\n") << "--account-type needs a number";
    // The value begins with a dash, yet it must be read as the value of --account-type and then
    // refused as a number.
    QTest::newRow("negative account type")
        << QStringList{"user",    "add",           "--data",         data,
                       "--email", "n@example.com", "--account-type", "-1"}
        << QByteArray("a long password\n") << "--account-type needs a number";
    QTest::newRow("invalid e-mail")
        << QStringList{"user", "add", "--data", data, "--email", "no-at-sign"}
        << QByteArray("a long password\n") << "not a valid e-mail address";
    // No bytes at all on standard input, against the lone newline of the next row: the first is a
    // missing password, the second an empty one.
    QTest::newRow("no password") << QStringList{"user", "add",     "--data",
                                                data,   "--email", "n@example.com"}
                                 << QByteArray() << "no password on standard input";
    QTest::newRow("empty password")
        << QStringList{"user", "add", "--data", data, "--email", "n@example.com"}
        << QByteArray("\n") << "must not be empty";
    QTest::newRow("new password for unknown e-mail")
        << QStringList{"user", "passwd", "--data", data, "--email", "ghost@example.com"}
        << QByteArray("a long password\n")
        << "There is no account with the e-mail ghost@example.com";
    QTest::newRow("group for unknown e-mail")
        << QStringList{"group",   "add", "--data", data, "--email", "ghost@example.com",
                       "--title", "x"}
        << QByteArray() << "There is no account";
    // One rule for passwords and titles, the sign-up page's.
    QTest::newRow("short password")
        << QStringList{"user", "add", "--data", data, "--email", "n@example.com"}
        << QByteArray("seven77\n") << "The password must have at least 8 characters.";
    // seven77 has seven characters, one short of the limit. The newline must not count, or the
    // password would reach eight and pass.
    QTest::newRow("short new password")
        << QStringList{"user", "passwd", "--data", data, "--email", "taken@example.com"}
        << QByteArray("seven77\n") << "The password must have at least 8 characters.";
    // Team was made for this account in initTestCase(), so this is the second one.
    QTest::newRow("second group of one title")
        << QStringList{"group",   "add", "--data", data, "--email", "taken@example.com",
                       "--title", "Team"}
        << QByteArray() << "The account taken@example.com already has a group of that title in";
    QTest::newRow("group title of 5000 characters")
        << QStringList{"group",   "add",
                       "--data",  data,
                       "--email", "taken@example.com",
                       "--title", QString(5000, 'x')}
        << QByteArray() << "The title is too long (500 characters at most)";
    // Three spaces are not an empty argument, so this row shows that a blank title counts as no
    // title.
    QTest::newRow("group title of spaces")
        << QStringList{"group",   "add", "--data", data, "--email", "taken@example.com",
                       "--title", "   "}
        << QByteArray() << "The group needs a title";
    QTest::newRow("group without title")
        << QStringList{"group", "add", "--data", data, "--email", "taken@example.com"}
        << QByteArray() << "needs --title";
    // A password in the arguments would show in every user's process list.
    QTest::newRow("password in the database URI")
        << QStringList{"serve", "--data", data, "--database", "postgresql://kerbo:secret@db/kerbo"}
        << QByteArray() << "must not carry the password";
    // The keyword form of a connection string has no URI to take apart, so the password has to be
    // found here as well.
    QTest::newRow("password in the connection string")
        << QStringList{"user",    "add",          "--database", "host=db password=secret",
                       "--email", "x@example.com"}
        << QByteArray("a long password\n") << "must not carry the password";
    QTest::newRow("pictures without a database")
        << QStringList{"serve", "--data", data, "--pictures", "data"} << QByteArray()
        << "--pictures goes with --database";
    QTest::newRow("admin command without a store")
        << QStringList{"group", "add", "--email", "x@example.com", "--title", "t"} << QByteArray()
        << "needs --data";
}

void TestServerCli::wrongUse()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    const auto r = m_server.run(args, input);
    // Any positive code passes. The quota checks in tst_serverlifecycle.cpp expect 1 for an
    // unknown account and 2 for a malformed value, and this table mixes both kinds.
    QVERIFY(r.exitCode > 0);
    QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
    // Nothing was created on the way.
    QVERIFY(!m_server.run(withData({"group", "add", "--email", "n@example.com", "--title", "t"}))
                 .err.isEmpty());
}

// Follows one account from the command line into the running service: the ids printed by group add
// must come back from the group list, and a password changed by user passwd must count at the next
// log-in. The account and groups are made before the service starts, the password is changed while
// it runs.
void TestServerCli::accountsAndGroups()
{
    // The run command creates its demo account exactly like this, without a terminal.
    const auto added = m_server.run(
        withData({"user", "add", "--create", "--email", "demo@example.com", "--account-type", "5"}),
        "demo password\r\n");
    QCOMPARE(added.exitCode, 0);
    const auto first = m_server.run(
        withData({"group", "add", "--email", "demo@example.com", "--title", "Design"}));
    QCOMPARE(first.exitCode, 0);
    // The address in capitals must find the same account, and the Greek title shows that text
    // beyond ASCII survives the way from argument to reply.
    const auto second = m_server.run(
        withData({"group", "add", "--email", "DEMO@example.com", "--title", "Ελληνικά"}));
    QCOMPARE(second.exitCode, 0);
    // The output of group add is read as the new group's id. Text that is no number turns into 0,
    // so two unreadable outputs compare as 0 > 0 and fail.
    QVERIFY(second.out.trimmed().toInt() > first.out.trimmed().toInt());

    QVERIFY(m_server.start());
    ServiceClient client(m_server.baseUrl());
    // A line ending typed on another system is not part of the password.
    const QString session = client.login("demo@example.com", "demo password");
    QVERIFY(!session.isEmpty());
    const auto groups = client.get("/api2/groups", {{"sessionId", session}}, "demo@example.com",
                                   KerboServerFixture::passwordDigest("demo password"));
    QCOMPARE(groups.elements("title"), (QStringList{"Design", "Ελληνικά"}));
    // The printed ids must be the service's own and stand in the same order as the titles above.
    QCOMPARE(groups.elements("id"),
             (QStringList{QString(first.out.trimmed()), QString(second.out.trimmed())}));

    // Changing the password works while the service runs on the same database.
    QCOMPARE(
        m_server
            .run(withData({"user", "passwd", "--email", "demo@example.com"}), "another password\n")
            .exitCode,
        0);
    // Both directions are needed: with only the new password checked, a command that kept the old
    // one valid would pass.
    QVERIFY(client.login("demo@example.com", "demo password").isEmpty());
    QVERIFY(!client.login("demo@example.com", "another password").isEmpty());
    // A running server holds its folder. Left on, it could make the next test's serve command fail
    // for that reason and not for the busy port.
    m_server.stop();
}

void TestServerCli::serveRefusesBusyPort()
{
    QTcpServer busy;
    // Without a port number the system picks a free one, and busy keeps it until the function
    // ends, so the server is sure to find it taken.
    QVERIFY(busy.listen(QHostAddress::LocalHost));
    const auto r = m_server.run(
        withData({"serve", "--listen", QStringLiteral("127.0.0.1:%1").arg(busy.serverPort())}));
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("cannot listen on"), r.err.constData());
}

void TestServerCli::newerDatabaseIsLeftAlone()
{
    KerboServerFixture server;
    QVERIFY(server.addUser("a@example.com", "a long password"));
    QProcess sqlite;
    // user_version is a number that SQLite keeps in the file for the application's own use.
    // Setting it to 99 from outside makes the database look newer than this program knows, without
    // needing a newer program.
    sqlite.start("sqlite3", {server.databasePath(), "PRAGMA user_version = 99"});
    // This is also false when sqlite3 could not be started, so a machine without it fails here and
    // not at the message checks below.
    QVERIFY(sqlite.waitForFinished(10000));
    const auto r =
        server.run({"user", "add", "--data", server.dataDir(), "--email", "b@example.com"},
                   "a long password\n");
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("written by a newer kerbo-server"), r.err.constData());
    // The service has to refuse as well as the admin command; its reason is read from the log.
    QVERIFY(!server.start());
    QVERIFY(server.log().contains("written by a newer kerbo-server"));
}

void TestServerCli::migrateRefusedWhileServing()
{
    // Uploads that come in during a copy would be missing from it: a running server holds
    // its folder, and the migration leaves it alone.
    KerboServerFixture server;
    QVERIFY2(server.start(), qPrintable(server.log()));
    // A host that begins with a slash is a socket directory to PostgreSQL's client library. This
    // one does not exist, so the migration can get as far as connecting and no further.
    const QStringList migrate{"migrate", "--data", server.dataDir(), "--database",
                              "host=/nonexistent dbname=none"};
    const auto refused = server.run(migrate);
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("a kerbo-server is serving " + server.dataDir().toUtf8() +
                                  ": stop it first"),
             refused.err.constData());
    server.stop();
    // The same command again. A different error shows that the first refusal came from the running
    // server and that stopping it is enough.
    const auto tried = server.run(migrate);
    QCOMPARE(tried.exitCode, 1);
    QVERIFY2(tried.err.contains("cannot connect to the database"), tried.err.constData());
}

void TestServerCli::serveRefusesADatabaseItCannotWrite()
{
    // A database made by another user (root, before the service's user ever ran) would let
    // the service start and fail every write: it says so and does not start.
    KerboServerFixture server;
    QVERIFY(server.addUser(QStringLiteral("ann@example.com"), QStringLiteral("a long password")));
    // Some users can write to a file whatever its permissions say; there the situation cannot be
    // set up, and the test is skipped.
    if (!makeReadOnly(server.databasePath())) {
        QSKIP("this system cannot make a file read-only for this user");
    }
    // The result is kept and the file made writable again before any check, because a failing
    // QVERIFY leaves the function at once.
    const bool started = server.start();
    makeWritable(server.databasePath());
    QVERIFY(!started);
    QVERIFY2(server.log().contains("kerbo.db cannot be written by the user"),
             qPrintable(server.log()));
    // The same database starts once it can be written, so the permission was the only obstacle.
    QVERIFY2(server.start(), qPrintable(server.log()));
}

void TestServerCli::adminCommandsNeedAService_data()
{
    // The rows leave out --data, since the test adds a folder of its own to each.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("user add") << QStringList{"user", "add", "--email", "a@example.com"}
                              << QByteArray("a long password\n");
    QTest::newRow("user passwd") << QStringList{"user", "passwd", "--email", "a@example.com"}
                                 << QByteArray("a long password\n");
    QTest::newRow("group add") << QStringList{"group",         "add",     "--email",
                                              "a@example.com", "--title", "Team"}
                               << QByteArray();
}

void TestServerCli::adminCommandsNeedAService()
{
    // A mistyped --data names a folder no server reads: the command says so and makes nothing.
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    // Each row gets a new folder, removed with its contents at the end, so the --create step of
    // one row cannot help the next.
    QTemporaryDir dir;
    const QString typo = dir.path() + "/kerbo-sevrer";
    const auto r = m_server.run(args + QStringList{"--data", typo}, input);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("there is no kerbo-server service in " + typo.toUtf8()),
             r.err.constData());
    // The refusal must come before anything is made: a folder left here would look like a service
    // the next time.
    QVERIFY(!QFileInfo::exists(typo));

    // --create makes it, for a first account before the first start; the message names it.
    const auto created =
        m_server.run({"user", "add", "--create", "--data", typo, "--email", "a@example.com"},
                     "a long password\n");
    // The same folder is accepted now, so only the missing --create stood in the way. The account
    // type is left out, and the message must show it as 0.
    QCOMPARE(created.exitCode, 0);
    QVERIFY2(created.out.contains("Created the account a@example.com (account type 0) in " +
                                  typo.toUtf8()),
             created.out.constData());
}

// Makes a main() with a QCoreApplication, so no display is needed. The generated .moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestServerCli)
#include "tst_servercli.moc"
