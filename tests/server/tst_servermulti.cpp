// SPDX-License-Identifier: GPL-3.0-or-later
// Two kerbo-server processes on one PostgreSQL database, as behind a load balancer: what one
// decides holds for the other. The uploads are tried with the pictures in the database and in
// a data folder both servers share.
#include "kerboserverfixture.h"
#include "postgrescluster.h"
#include "serviceclient.h"
#include "testpictures.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString kAlice = QStringLiteral("alice@example.com");
const QString kPassword = QStringLiteral("correct horse");

// The password half is the digest the fixture computes, not the plain text. Only the raw uploads
// in killOfOneDuringUploadsLeavesWholeData need this, as they bypass ServiceClient.
QByteArray basicCredentials(const QString& email)
{
    return "Basic " +
           (email + ':' + KerboServerFixture::passwordDigest(kPassword)).toLatin1().toBase64();
}

} // namespace

// Qt Test runs initTestCase first and then the other slots in the order declared. Tests on the
// long-lived pairs leave their rows behind, so a count over a whole table there must allow for
// earlier tests. Tests that expire everything, change the schema or migrate build their own
// fixtures instead.
class TestServerMulti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls the slot with the `_data` suffix before its test and then runs the test once
    // for each row it added.
    void loginOnOneUploadOnTheOther_data() { picturePlaces(); }
    void loginOnOneUploadOnTheOther();
    void wrongDigestsOverBothStartTheWait();
    void newPasswordEndsSessionsOnBoth();
    void killOfOneDuringUploadsLeavesWholeData_data() { picturePlaces(); }
    void killOfOneDuringUploadsLeavesWholeData();
    void expiryOnBothRemovesEachOnce_data() { picturePlaces(); }
    void expiryOnBothRemovesEachOnce();
    void deleteOnOneIsGoneOnTheOther_data() { picturePlaces(); }
    void deleteOnOneIsGoneOnTheOther();
    void newerSchemaIsLeftAlone();
    void firstSchemaIsUpgraded();
    void migrateGivesTheSameAnswers();

private:
    // Not a slot, so Qt Test does not take it for a test of its own.
    static void picturePlaces();
    // The two servers of the current row.
    KerboServerFixture& a();
    KerboServerFixture& b();

    // Pictures in the database.
    std::unique_ptr<KerboServerFixture> m_a;
    // Built from `*m_a`, so it is created second; members are destroyed in reverse order, so it
    // also goes first.
    std::unique_ptr<KerboServerFixture> m_b;
    // Pictures in one data folder for both (`--pictures data`), on a database of their own.
    std::unique_ptr<KerboServerFixture> m_folderA;
    std::unique_ptr<KerboServerFixture> m_folderB;
};

// The column's name and type must match every `QFETCH(bool, sharedFolder)` in the tests and in a()
// and b().
void TestServerMulti::picturePlaces()
{
    QTest::addColumn<bool>("sharedFolder");
    QTest::newRow("pictures in the database") << false;
    QTest::newRow("pictures in a shared folder") << true;
}

// Reads the current data row, so it works only in tests that have a `_data` slot. The others use
// m_a and m_b directly.
KerboServerFixture& TestServerMulti::a()
{
    QFETCH(bool, sharedFolder);
    return sharedFolder ? *m_folderA : *m_a;
}

KerboServerFixture& TestServerMulti::b()
{
    QFETCH(bool, sharedFolder);
    return sharedFolder ? *m_folderB : *m_b;
}

void TestServerMulti::initTestCase()
{
    // Must come before the fixtures are built, as a fixture takes its store from this variable;
    // migrateGivesTheSameAnswers switches it between two constructions for the same reason.
    qputenv("KERBO_TEST_STORE", "postgres");
    QVERIFY2(PostgresCluster::shared(), qPrintable(PostgresCluster::failure()));
    m_a = std::make_unique<KerboServerFixture>();
    m_b = std::make_unique<KerboServerFixture>(KerboServerFixture::SameDatabase::As, *m_a);
    // Added through one fixture only: the other server of the pair finds the account in the shared
    // database.
    QVERIFY(m_a->addUser(kAlice, kPassword, 1));
    QVERIFY2(m_a->start(), qPrintable(m_a->log()));
    QVERIFY2(m_b->start(), qPrintable(m_b->log()));

    m_folderA = std::make_unique<KerboServerFixture>();
    m_folderB = std::make_unique<KerboServerFixture>(KerboServerFixture::SameDatabase::AndFolderAs,
                                                     *m_folderA);
    for (KerboServerFixture* server : {m_folderA.get(), m_folderB.get()}) {
        // Both servers need the option, and before they start; otherwise one would look for
        // pictures in the database and the other in the folder.
        server->setServeOptions({"--pictures", "data"});
    }
    // This pair has a database of its own, so the account from m_a does not exist here.
    QVERIFY(m_folderA->addUser(kAlice, kPassword, 1));
    QVERIFY2(m_folderA->start(), qPrintable(m_folderA->log()));
    QVERIFY2(m_folderB->start(), qPrintable(m_folderB->log()));
}

void TestServerMulti::loginOnOneUploadOnTheOther()
{
    QFETCH(bool, sharedFolder);
    ServiceClient onA(a().baseUrl());
    ServiceClient onB(b().baseUrl());
    // The session is issued by A and used on B, which can accept it only if sessions are kept in
    // the shared database.
    const QString session = onA.login(kAlice, kPassword);
    QVERIFY(!session.isEmpty());
    const QByteArray picture = TestPictures::png(TestPictures::noise(64, 48, 3));
    const auto reply = onB.upload(kAlice, kPassword, session, picture, "from b");
    const QString url = reply.element("url");
    QVERIFY2(!url.isEmpty(), reply.body.constData());
    // The address names server B, the picture is served by A as well.
    const QString id = QUrl(url).path().section('/', -1);
    QCOMPARE(onA.getRaw("/s/" + id + ".png").body, picture);
    // The picture is where the row says, and only there.
    QCOMPARE(QFile::exists(a().picturesDir() + "/" + id + ".png"), sharedFolder);
    // The whole table is counted, not just this picture. With the folder it must be empty; with
    // the database it holds at least one piece.
    QCOMPARE(a().query("SELECT count(*) FROM picture_chunks").trimmed() != "0", !sharedFolder);
}

// The account is its own, so the wait does not lock Alice out of the later tests.
void TestServerMulti::wrongDigestsOverBothStartTheWait()
{
    const QString email = QStringLiteral("guessed@example.com");
    QVERIFY(m_a->addUser(email, kPassword));
    ServiceClient clients[] = {ServiceClient(m_a->baseUrl()), ServiceClient(m_b->baseUrl())};
    // A gets tries 0, 2 and 4, B gets 1 and 3. A still answers its third try normally, so a count
    // kept per server would need more than two failures to block, and B with its two would not
    // block below. Only a shared count of five blocks both.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(clients[i % 2]
                     .get("/api2/user/login",
                          {{"email", email},
                           {"password", KerboServerFixture::passwordDigest(QString::number(i))}})
                     .element("message"),
                 QStringLiteral("Wrong e-mail or password"));
    }
    for (ServiceClient& client : clients) {
        const auto blocked = client.get(
            "/api2/user/login",
            {{"email", email}, {"password", KerboServerFixture::passwordDigest(kPassword)}});
        // The right password is refused too, so the wait hangs on the account and not on the
        // digest sent.
        QVERIFY2(blocked.element("message").startsWith("Too many failed log-ins"), blocked.body);
    }
}

void TestServerMulti::newPasswordEndsSessionsOnBoth()
{
    const QString email = QStringLiteral("changer@example.com");
    QVERIFY(m_a->addUser(email, "old password", 1));
    ServiceClient a(m_a->baseUrl());
    ServiceClient b(m_b->baseUrl());
    const QString onA = a.login(email, "old password");
    const QString onB = b.login(email, "old password");
    // Both sessions must be open before the password changes, or the checks below would pass on an
    // empty session without proving anything.
    QVERIFY(!onA.isEmpty() && !onB.isEmpty());
    QVERIFY(m_b->setPassword(email, "new password"));
    // Two sessions on two servers make four checks, so each server must also refuse the session
    // that the other one issued.
    for (const QString& session : {onA, onB}) {
        for (ServiceClient* client : {&a, &b}) {
            QCOMPARE(client
                         ->get("/api2/groups", {{"sessionId", session}}, email,
                               KerboServerFixture::passwordDigest("old password"))
                         .element("message"),
                     QStringLiteral("Your session has expired. Please log in again."));
        }
    }
    // The password was set through m_b, yet A must take it at once.
    QVERIFY(!a.login(email, "new password").isEmpty());
}

void TestServerMulti::killOfOneDuringUploadsLeavesWholeData()
{
    QFETCH(bool, sharedFolder);
    KerboServerFixture& serverA = a();
    KerboServerFixture& serverB = b();
    ServiceClient client(serverA.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    // Noise compresses poorly, so the PNG stays large and its upload takes time, which helps the
    // kill to land in the middle of some.
    const QByteArray picture = TestPictures::png(TestPictures::noise(800, 600, 9));
    const QByteArray body = ServiceClient::encode(
        {{"sessionId", session}, {"stream", QString::fromLatin1(picture.toBase64())}});
    // Earlier tests have left rows in this pair's database, so the later check counts from here.
    const int before = serverA.query("SELECT count(*) FROM screenshots").trimmed().toInt();

    QNetworkAccessManager network;
    QList<QNetworkReply*> replies;
    // Even uploads go to A and odd ones to B, 16 each. They are posted without waiting, and Qt
    // sends about six at a time to each host and port while the rest queue.
    for (int i = 0; i < 32; ++i) {
        QNetworkRequest request(
            QUrl((i % 2 ? serverB.baseUrl() : serverA.baseUrl()) + "/api2/screenshot"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        request.setRawHeader("Authorization", basicCredentials(kAlice));
        // The position in the list keeps the parity, which later tells which server an answer came
        // from.
        replies << network.post(request, body);
    }
    // Waiting runs the event loop that drives the uploads. Four finished of 32 means some pictures
    // are stored while others can still be on their way when A dies.
    QTRY_VERIFY_WITH_TIMEOUT(std::count_if(replies.begin(), replies.end(),
                                           [](QNetworkReply* r) { return r->isFinished(); }) >= 4,
                             60000);
    serverA.kill();
    // A reply that failed because A is gone counts as finished too, so this ends even though those
    // uploads never get an answer.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(replies.begin(), replies.end(),
                                         [](QNetworkReply* r) { return r->isFinished(); }),
                             60000);
    QStringList answered;
    int answeredByB = 0;
    for (int i = 0; i < replies.size(); ++i) {
        ServiceClient::Reply r;
        r.body = replies[i]->readAll();
        // Only an answer with an address counts as a promise that the picture is stored. An upload
        // without one may or may not have left a row.
        if (!r.element("url").isEmpty()) {
            answered << QUrl(r.element("url")).path().section('/', -1);
            answeredByB += i % 2;
        }
        replies[i]->deleteLater();
    }
    // The other server went on serving all of its uploads.
    QCOMPARE(answeredByB, 16);
    // A set drops duplicates, so equal sizes mean that no two uploads were given the same id.
    QCOMPARE(QSet<QString>(answered.begin(), answered.end()).size(), answered.size());

    ServiceClient b(serverB.baseUrl());
    const QList<QByteArray> ids =
        serverB.query("SELECT id FROM screenshots ORDER BY id").trimmed().split('\n');
    // At least, not exactly: A may have committed a row and died before answering. With 1 row
    // before and 20 answers there must be 21 rows or more.
    QVERIFY(ids.size() >= before + answered.size());
    for (const QString& id : std::as_const(answered)) {
        QVERIFY(ids.contains(id.toLatin1()));
    }
    // Every row has its whole picture. In the database a picture without its row cannot
    // exist; in the folder, a file whose row never committed is not served, and a later start
    // removes it once no server can still be writing its row.
    if (sharedFolder) {
        for (const QByteArray& row :
             serverB.query("SELECT id, size FROM screenshots").split('\n')) {
            // The output ends in a newline, so the split leaves an empty last entry.
            if (row.isEmpty()) {
                continue;
            }
            const QList<QByteArray> fields = row.split('|');
            // QFileInfo gives size 0 for a file that does not exist, so a row without its file
            // fails here as well.
            QCOMPARE(QFileInfo(serverB.picturesDir() + "/" + fields[0] + ".png").size(),
                     fields[1].toLongLong());
        }
    } else {
        // Counts the rows whose size differs from the sum of their pieces. Without coalesce a
        // picture with no pieces would sum to NULL, the comparison would be NULL, and the row
        // would be passed over.
        QCOMPARE(serverB
                     .query("SELECT count(*) FROM screenshots s WHERE size <> (SELECT "
                            "coalesce(sum(length(data)), 0) FROM picture_chunks WHERE "
                            "screenshot_id = s.id)")
                     .trimmed(),
                 QByteArray("0"));
    }
    // Sizes alone would not show mixed-up contents, so each answered picture is compared byte for
    // byte, including those A took before it died.
    for (const QString& id : std::as_const(answered)) {
        QCOMPARE(b.getRaw("/s/" + id + ".png").body, picture);
    }
    // Later tests use the same pair, so A has to be running again.
    QVERIFY2(serverA.start(), qPrintable(serverA.log()));
}

// Uses its own pair of servers because it expires every row in the database and counts whole
// tables.
void TestServerMulti::expiryOnBothRemovesEachOnce()
{
    QFETCH(bool, sharedFolder);
    KerboServerFixture serverA;
    KerboServerFixture serverB(sharedFolder ? KerboServerFixture::SameDatabase::AndFolderAs
                                            : KerboServerFixture::SameDatabase::As,
                               serverA);
    for (KerboServerFixture* server : {&serverA, &serverB}) {
        QStringList options{"--limit", "expiry-sweep=1"};
        if (sharedFolder) {
            options << "--pictures"
                    << "data";
        }
        // Both servers get the same sweep setting, so they compete for the same expired rows.
        server->setServeOptions(options);
    }
    QVERIFY(serverA.addUser(kAlice, kPassword));
    QVERIFY2(serverA.start(), qPrintable(serverA.log()));
    QVERIFY2(serverB.start(), qPrintable(serverB.log()));
    ServiceClient onA(serverA.baseUrl());
    ServiceClient onB(serverB.baseUrl());
    const QString session = onA.login(kAlice, kPassword);
    const QByteArray picture = TestPictures::png(TestPictures::noise(64, 48, 9));
    constexpr int kCount = 1200; // more than one sweep's batch
    QStringList ids;
    // Six real pictures go through each server. An expiry of 3600 keeps the sweeps off them until
    // the rows are expired by hand below.
    for (int i = 0; i < 12; ++i) {
        ServiceClient& client = i % 2 ? onB : onA;
        ids << QUrl(client.uploadWith(kAlice, kPassword, session, picture, {{"expiresIn", "3600"}})
                        .element("url"))
                   .path()
                   .section('/', -1);
        QVERIFY(!ids.last().isEmpty());
    }
    // Many more rows, copied in the database, so the sweeps have batches to share out.
    serverA.query(
        QStringLiteral("INSERT INTO screenshots (id, account_id, group_id, title, description, "
                       "width, height, size, created_at, expires_at) SELECT 'copy' || "
                       "lpad(g::text, 8, '0'), account_id, NULL, title, description, width, "
                       "height, size, created_at, expires_at FROM screenshots, "
                       "generate_series(1, %1) g WHERE id = '%2'")
            .arg(kCount - ids.size())
            .arg(ids.first()));
    // 12 uploads and 1188 copies, `copy00000001` to `copy00001188`, make 1200. The copies have
    // neither pieces nor files, so the sweeps also meet rows without a picture.
    QCOMPARE(serverA.query("SELECT count(*) FROM screenshots").trimmed(),
             QByteArray::number(kCount));
    // All rows expire in one statement, and only once all 1200 are there, so both servers face the
    // full backlog.
    serverA.query("UPDATE screenshots SET expires_at = 10");
    QTRY_VERIFY_WITH_TIMEOUT(serverA.query("SELECT count(*) FROM screenshots").trimmed() == "0",
                             60000);
    QCOMPARE(serverA.query("SELECT count(*) FROM picture_chunks").trimmed(), QByteArray("0"));
    // Only the uploaded ids ever had a picture to serve. B is asked for all of them, whichever
    // server did the removing.
    for (const QString& id : std::as_const(ids)) {
        QCOMPARE(onB.getRaw("/s/" + id + ".png").status, 404);
        QVERIFY(!QFile::exists(serverA.picturesDir() + "/" + id + ".png"));
    }
    // Together the servers removed each row once, and neither met an error doing it.
    const auto removedBy = [](const KerboServerFixture& server) {
        // A server logs a line per removal, so the numbers are added up: lines with 500 and 100
        // give 600.
        int total = 0;
        auto it = QRegularExpression("removed (\\d+) expired").globalMatch(server.log());
        while (it.hasNext()) {
            total += it.next().captured(1).toInt();
        }
        return total;
    };
    // Retried because the last log line may arrive after the table is already empty. A row counted
    // by both servers would push the sum above 1200.
    QTRY_COMPARE(removedBy(serverA) + removedBy(serverB), kCount);
    for (const KerboServerFixture* server : {&serverA, &serverB}) {
        QVERIFY2(!server->log().contains("cannot remove"), qPrintable(server->log()));
    }
}

void TestServerMulti::deleteOnOneIsGoneOnTheOther()
{
    ServiceClient onA(a().baseUrl());
    ServiceClient onB(b().baseUrl());
    const QString session = onA.login(kAlice, kPassword);
    const QByteArray picture = TestPictures::png(TestPictures::noise(40, 40, 10));
    const QString id = QUrl(onA.upload(kAlice, kPassword, session, picture).element("url"))
                           .path()
                           .section('/', -1);
    // B serves both addresses before the delete, so anything it kept from serving them would show
    // up in the 404 checks below.
    QCOMPARE(onB.getRaw("/s/" + id + ".png").body, picture);
    QCOMPARE(onB.getRaw("/t/" + id + ".png").status, 200);
    // The session comes from A and the picture was uploaded there, but B does the deleting.
    QCOMPARE(onB.deleteScreenshot(kAlice, kPassword, session, id).element("deleted"), id);
    for (ServiceClient* client : {&onA, &onB}) {
        QCOMPARE(client->getRaw("/s/" + id + ".png").status, 404);
        QCOMPARE(client->getRaw("/t/" + id + ".png").status, 404);
    }
    // Tells something only for the shared folder; with the pictures in the database there was no
    // file to begin with.
    QVERIFY(!QFile::exists(a().picturesDir() + "/" + id + ".png"));
}

void TestServerMulti::newerSchemaIsLeftAlone()
{
    KerboServerFixture server;
    // Adding a user also creates the schema, so there is a version row to change and one account
    // to count at the end.
    QVERIFY(server.addUser("a@example.com", "a long password"));
    // Far above the version 3 that firstSchemaIsUpgraded expects after a start.
    server.query("UPDATE kerbo_schema SET version = 99");
    const auto r =
        server.run({"user", "add", "--database", server.databaseUrl(), "--email", "b@example.com"},
                   "a long password\n");
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("written by a newer kerbo-server"), r.err.constData());
    // The server must refuse just as the command line did, not only warn.
    QVERIFY(!server.start());
    QVERIFY(server.log().contains("written by a newer kerbo-server"));
    QCOMPARE(server.query("SELECT version FROM kerbo_schema").trimmed(), QByteArray("99"));
    QCOMPARE(server.query("SELECT count(*) FROM accounts").trimmed(), QByteArray("1"));
}

void TestServerMulti::firstSchemaIsUpgraded()
{
    // The first schema checked a picture's pieces against their row at once; now at commit,
    // so the pieces can go in while the picture is checked.
    KerboServerFixture server;
    // This creates today's schema; the two statements after it turn the constraint and the version
    // back to the first one.
    QVERIFY(server.addUser(kAlice, kPassword, 1));
    server.query("ALTER TABLE picture_chunks ALTER CONSTRAINT picture_chunks_screenshot_id_fkey "
                 "NOT DEFERRABLE");
    server.query("UPDATE kerbo_schema SET version = 1");
    QVERIFY2(server.start(), qPrintable(server.log()));
    // One start carries the database through all steps from 1 to 3.
    QCOMPARE(server.query("SELECT version FROM kerbo_schema").trimmed(), QByteArray("3"));
    // Both flags must be true: a constraint that is deferrable but not initially deferred would
    // still be checked after each statement.
    QCOMPARE(server
                 .query("SELECT condeferrable, condeferred FROM pg_constraint WHERE conname = "
                        "'picture_chunks_screenshot_id_fkey'")
                 .trimmed(),
             QByteArray("t|t"));
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    const QByteArray picture = TestPictures::png(TestPictures::noise(64, 48, 5));
    const auto reply = client.upload(kAlice, kPassword, session, picture, "after the upgrade");
    const QString url = reply.element("url");
    QVERIFY2(!url.isEmpty(), reply.body.constData());
    QCOMPARE(client.getRaw("/s/" + QUrl(url).path().section('/', -1) + ".png").body, picture);
    // A refused picture leaves none of its pieces behind.
    const auto refused = client.upload(kAlice, kPassword, session, "not a PNG", "refused");
    QCOMPARE(refused.element("message"), QStringLiteral("The picture is not a valid PNG image"));
    // The one piece belongs to the accepted picture, which is small enough to fit in a single
    // piece. A second would come from the refused upload.
    QCOMPARE(server.query("SELECT count(*) FROM picture_chunks").trimmed(), QByteArray("1"));
}

void TestServerMulti::migrateGivesTheSameAnswers()
{
    // Each fixture picks its store when it is built, so the variable is cleared for the first and
    // set again for the second.
    qunsetenv("KERBO_TEST_STORE");
    KerboServerFixture sqlite;
    qputenv("KERBO_TEST_STORE", "postgres");
    KerboServerFixture postgres;
    // Had both chosen the same store, the comparison below would prove nothing about moving
    // between them.
    QVERIFY(!sqlite.usesPostgres() && postgres.usesPostgres());
    QVERIFY(sqlite.addUser(kAlice, kPassword, 1));
    // The mixed case matters: after the migration Bob logs in with a lower-case address, and a
    // third spelling must count as taken.
    QVERIFY(sqlite.addUser("Bob@Example.com", "bob's password", 0));
    // The accented letter shows whether text survives the copy between the two stores.
    const int group = sqlite.addGroup(kAlice, QStringLiteral("Équipe"));
    QVERIFY(group > 0);
    QVERIFY2(sqlite.start(), qPrintable(sqlite.log()));
    ServiceClient before(sqlite.baseUrl());
    const QString session = before.login(kAlice, kPassword);
    QList<QPair<QString, QByteArray>> shots;
    // Picture 0 is 900 by 700 and is uploaded with group 0; pictures 1 and 2 are 40 by 30 and go
    // into the new group, so both kinds of row are migrated.
    for (int i = 0; i < 3; ++i) {
        // One picture larger than a stored piece, so pieces are joined in order.
        const QByteArray png =
            TestPictures::png(TestPictures::noise(i == 0 ? 900 : 40, i == 0 ? 700 : 30, i));
        const auto r = before.upload(kAlice, kPassword, session, png, "shot", "", i ? group : 0);
        QVERIFY2(!r.element("url").isEmpty(), r.body.constData());
        shots.append({QUrl(r.element("url")).path().section('/', -1), png});
    }
    // Fetched without `.png`, the address gives the page around the picture, kept here to compare
    // with what the new server shows.
    const QByteArray page = before.getRaw("/s/" + shots[1].first).body;
    // Stopped before the copy, so the data does not change while it is read.
    sqlite.stop();

    const auto r =
        sqlite.run({"migrate", "--data", sqlite.dataDir(), "--database", postgres.databaseUrl()});
    // The totals checked next are Alice and Bob, the one group, the session from Alice's only
    // login, and the three uploads.
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("2 accounts, 1 groups, 1 sessions and 3 screenshots"),
             r.out.constData());
    // A second run finds the database in use and changes nothing.
    const auto again =
        sqlite.run({"migrate", "--data", sqlite.dataDir(), "--database", postgres.databaseUrl()});
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.err.contains("not empty"), again.err.constData());

    // Started only after both runs, so the migration itself had to prepare the empty database.
    QVERIFY2(postgres.start(), qPrintable(postgres.log()));
    ServiceClient after(postgres.baseUrl());
    for (const auto& [id, png] : std::as_const(shots)) {
        QCOMPARE(after.getRaw("/s/" + id + ".png").body, png);
    }
    // The page names the same picture; only the address of the server differs.
    QCOMPARE(after.getRaw("/s/" + shots[1].first).body, page);
    // The session of the old service still works, and so do the passwords and the groups.
    const auto groups = after.get("/api2/groups", {{"sessionId", session}}, kAlice,
                                  KerboServerFixture::passwordDigest(kPassword));
    QCOMPARE(groups.elements("title"), QStringList{QStringLiteral("Équipe")});
    QVERIFY(!after.login("bob@example.com", "bob's password").isEmpty());
    // New rows continue after the copied ids.
    QVERIFY(postgres.addGroup(kAlice, "second") > group);
    // The same address as Bob's but for its case, so it must be refused as a duplicate.
    QVERIFY(!postgres.addUser("bob@EXAMPLE.com", "x"));
}

// Runs the tests under a QCoreApplication, which gives the network classes their event loop
// without needing a display.
QTEST_GUILESS_MAIN(TestServerMulti)
#include "tst_servermulti.moc"
