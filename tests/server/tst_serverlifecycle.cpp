// SPDX-License-Identifier: GPL-3.0-or-later
// What happens to an upload after it is stored, against the real kerbo-server: its owner
// deletes it, it expires, the account's quota refuses more, the administrator removes it, and
// the account's own pages (log-in, gallery, thumbnails) with their cookie and form rules.
#include "kerboserverfixture.h"
#include "serviceclient.h"
#include "testpictures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Works on the service over HTTP and looks behind it through the fixture: ServiceClient uploads,
// deletes and browses, while query() reads or changes database rows and picturePresent() looks for
// the stored bytes. initTestCase() starts the shared service and logs both accounts in, and
// upload() depends on those sessions. Tests that restart or kill the service, count all its rows
// or need other options make one of their own. Expiry is brought about by moving the stored time
// back, not by waiting. The web tests carry the cookie and the token of one page into the next
// post by hand.
const QString kAlice = QStringLiteral("alice@example.com");
const QString kBob = QStringLiteral("bob@example.com");
const QString kPassword = QStringLiteral("a good password");

// The last part of the path: /s/abc gives abc. An empty address gives an empty id, which is how
// callers notice a refused upload.
QString idOf(const QString& url)
{
    return QUrl(url).path().section('/', -1);
}

// Lets a braced list of pairs be written where a request body is expected.
QByteArray formOf(const ServiceClient::Fields& fields)
{
    return ServiceClient::encode(fields);
}

// The value of the hidden "csrf" field of a page.
QString csrfOf(const QByteArray& page)
{
    // The pattern wants name directly before value and lower-case hex digits. A page with its
    // attributes in another order yields an empty token, and the posts that use it are then
    // refused.
    const auto match =
        QRegularExpression("name=\"csrf\" value=\"([0-9a-f]+)\"").match(QString::fromUtf8(page));
    return match.captured(1);
}

// "name=value" of a Set-Cookie line, as a browser sends it back.
QByteArray cookiePair(const QByteArray& setCookie)
{
    // Cuts the line at the first semicolon: "a=b; Path=/; HttpOnly" becomes "a=b". A missing
    // cookie gives an empty result, since split() returns at least one piece even for empty text.
    return setCookie.split(';').first().trimmed();
}

} // namespace

class TestServerLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uploadReplyNamesPictureIdAndExpiry();
    void expiryChoices_data();
    void expiryChoices();
    void ownerDeletesAndEverythingIsGone();
    void deleteRefusals_data();
    void deleteRefusals();
    void killDuringDeletesLeavesRowsAndPicturesInStep();
    void expiredIsGoneAtOnceAndRemovedBySweep();
    void expiredWhileDownIsRemovedAtStart();
    void quotaRefusesWhatDoesNotFit();
    void adminDeletesAndPurges();
    void webLogInOpensCookieSession();
    void forgedFormsAreRefused_data();
    void forgedFormsAreRefused();
    void galleryPagesAndDeletes();
    void thumbnailIsSmallAndKept();
    void cookiesAreSecureBehindHttps();

private:
    QString upload(const QString& email, const QByteArray& png,
                   const ServiceClient::Fields& extra = {});
    // Logs in on the web page; the session cookie as "kerbo_session=...".
    QByteArray webLogIn(const QString& email, const QString& password);
    bool picturePresent(const QString& id) const;

    KerboServerFixture m_server;
    // A pointer because the client needs the service's address, which is used only once the
    // service has started.
    std::unique_ptr<ServiceClient> m_client;
    // The two sessions are opened once and used by the tests on the shared service, so none of
    // those tests may end them.
    QString m_aliceSession;
    QString m_bobSession;
};

void TestServerLifecycle::initTestCase()
{
    QVERIFY(m_server.addUser(kAlice, kPassword, 1));
    QVERIFY(m_server.addUser(kBob, kPassword, 0));
    // Sweeps for expired uploads every second, so that the sweep test is short. The options have
    // to be set before start() to have an effect on it.
    m_server.setServeOptions({"--limit", "expiry-sweep=1"});
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    m_client = std::make_unique<ServiceClient>(m_server.baseUrl());
    m_aliceSession = m_client->login(kAlice, kPassword);
    m_bobSession = m_client->login(kBob, kPassword);
    QVERIFY(!m_aliceSession.isEmpty() && !m_bobSession.isEmpty());
}

// Uses Alice's session for Alice and Bob's for any other address. A refusal is printed as a
// warning and returned as an empty id, so it is up to the caller to treat it as a failure.
QString TestServerLifecycle::upload(const QString& email, const QByteArray& png,
                                    const ServiceClient::Fields& extra)
{
    const QString session = email == kAlice ? m_aliceSession : m_bobSession;
    const auto reply = m_client->uploadWith(email, kPassword, session, png, extra);
    const QString url = reply.element("url");
    if (url.isEmpty()) {
        qWarning("upload refused: %s", reply.body.constData());
    }
    return idOf(url);
}

// Looks in the store itself, because a 404 from the service would not reveal data left behind.
// With PostgreSQL the bytes are rows of picture_chunks, otherwise they are the file ID.png in the
// pictures folder.
bool TestServerLifecycle::picturePresent(const QString& id) const
{
    if (m_server.usesPostgres()) {
        return m_server
                   .query("SELECT count(*) FROM picture_chunks WHERE screenshot_id = '" + id + "'")
                   .trimmed() != "0";
    }
    return QFile::exists(m_server.picturesDir() + "/" + id + ".png");
}

// Goes the way a browser does: it fetches the form, then posts the form's token together with the
// cookie that came with it, because the service wants the two to match. The result is empty when
// the log-in was refused.
QByteArray TestServerLifecycle::webLogIn(const QString& email, const QString& password)
{
    const auto form = m_client->browse("GET", "/login", {});
    const QByteArray formCookie = cookiePair(ServiceClient::setCookie(form, "kerbo_form"));
    const auto reply = m_client->browse(
        "POST", "/login", formCookie,
        formOf({{"csrf", csrfOf(form.body)}, {"email", email}, {"password", password}}));
    return cookiePair(ServiceClient::setCookie(reply, "kerbo_session"));
}

void TestServerLifecycle::uploadReplyNamesPictureIdAndExpiry()
{
    const QByteArray png = TestPictures::png(TestPictures::noise(40, 30, 1));
    // Read before the upload, so that the expiry can be held between two clock readings. The
    // service takes its own time somewhere between them, and 86400 seconds are added at both ends.
    const auto before = QDateTime::currentSecsSinceEpoch();
    const auto reply = m_client->uploadWith(kAlice, kPassword, m_aliceSession, png,
                                            {{"title", "lasting a day"}, {"expiresIn", "86400"}});
    const QString url = reply.element("url");
    QVERIFY2(url.startsWith(m_server.baseUrl() + "/s/"), reply.body.constData());
    // The three values must agree with each other: the page is /s/ID, the id is its last part and
    // the picture is the page address with .png added.
    QCOMPARE(reply.element("id"), idOf(url));
    QCOMPARE(reply.element("picture"), url + ".png");
    const qint64 expires = reply.element("expires").toLongLong();
    QVERIFY(expires >= before + 86400 && expires <= QDateTime::currentSecsSinceEpoch() + 86400);
    // The picture comes back byte for byte as it was sent, not encoded anew.
    QCOMPARE(m_client->getRaw(QUrl(reply.element("picture")).path()).body, png);
    QVERIFY(QString::fromUtf8(m_client->getRaw(QUrl(url).path()).body).contains("expires "));

    // Without an expiry the reply has none, as before.
    const auto lasting = m_client->upload(kAlice, kPassword, m_aliceSession, png);
    QVERIFY(!lasting.element("url").isEmpty());
    QVERIFY(lasting.element("expires").isNull());
}

void TestServerLifecycle::expiryChoices_data()
{
    QTest::addColumn<QString>("expiresIn");
    QTest::addColumn<bool>("accepted");
    // In seconds an hour, a day, seven days and thirty days; 0 is accepted as well.
    for (const char* offered : {"0", "3600", "86400", "604800", "2592000"}) {
        QTest::newRow(offered) << offered << true;
    }
    // Near misses. 60 and 31536000 are good numbers that are not on the list, -3600 has a listed
    // amount with the wrong sign, 1h carries a unit, and the last has a trailing space that must
    // not be trimmed away.
    for (const char* other : {"60", "-3600", "31536000", "1h", "3600 "}) {
        QTest::newRow(other) << other << false;
    }
}

void TestServerLifecycle::expiryChoices()
{
    QFETCH(QString, expiresIn);
    QFETCH(bool, accepted);
    const auto reply = m_client->uploadWith(kBob, kPassword, m_bobSession,
                                            TestPictures::png(TestPictures::noise(8, 8, 2)),
                                            {{"expiresIn", expiresIn}});
    if (accepted) {
        QVERIFY2(!reply.element("url").isEmpty(), reply.body.constData());
    } else {
        QCOMPARE(reply.element("message"),
                 QStringLiteral("The expiry is not one of the offered choices"));
    }
}

void TestServerLifecycle::ownerDeletesAndEverythingIsGone()
{
    // 400 pixels is wider than the 320 of a thumbnail, so a smaller copy really has to be made.
    const QByteArray png = TestPictures::png(TestPictures::noise(400, 300, 3));
    const QString id = upload(kAlice, png);
    QVERIFY(!id.isEmpty());
    // The thumbnail is made and cached before the delete.
    QCOMPARE(m_client->getRaw("/t/" + id + ".png").status, 200);
    QVERIFY(picturePresent(id));

    const auto reply = m_client->deleteScreenshot(kAlice, kPassword, m_aliceSession, id);
    QCOMPARE(reply.element("deleted"), id);
    // The page, the picture and the thumbnail are separate addresses, so one of them could go on
    // answering after the others have stopped.
    for (const QString& path : {"/s/" + id, "/s/" + id + ".png", "/t/" + id + ".png"}) {
        QCOMPARE(m_client->getRaw(path).status, 404);
    }
    // The 404s show only that nothing is served any more. The stored bytes and the cached
    // thumbnail are therefore looked up as well.
    QVERIFY(!picturePresent(id));
    QCOMPARE(m_server.query("SELECT count(*) FROM thumbnails WHERE screenshot_id = '" + id + "'")
                 .trimmed(),
             QByteArray("0"));
    // A second delete says the truth.
    QCOMPARE(m_client->deleteScreenshot(kAlice, kPassword, m_aliceSession, id).element("message"),
             QStringLiteral("There is no such screenshot. It may have been deleted already or "
                            "have expired."));
}

void TestServerLifecycle::deleteRefusals_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("session"); // "alice", "bob" or a text sent as it is
    QTest::addColumn<QString>("id");      // empty: Alice's screenshot
    QTest::addColumn<QString>("message");

    QTest::newRow("another account's")
        << kBob << kPassword << "bob" << QString() << "This screenshot belongs to another account";
    QTest::newRow("wrong password") << kAlice << "wrong"
                                    << "alice" << QString() << "Wrong e-mail or password";
    // The e-mail and password are right by themselves. What must be refused is their use with a
    // session that belongs to someone else.
    QTest::newRow("Bob's credentials on Alice's session")
        << kBob << kPassword << "alice" << QString() << "Wrong e-mail or password";
    QTest::newRow("no session") << kAlice << kPassword << "" << QString()
                                << "Your session has expired. Please log in again.";
    QTest::newRow("unknown id") << kAlice << kPassword << "alice"
                                << "AAAAAAAAAAAAAAAA"
                                << "There is no such screenshot. It may have been deleted "
                                   "already or have expired.";
    // As part of a file path this would lead out of the pictures folder. It must get the same
    // answer as any other unknown id.
    QTest::newRow("path in the id") << kAlice << kPassword << "alice"
                                    << "../kerbo.db"
                                    << "There is no such screenshot. It may have been deleted "
                                       "already or have expired.";
}

void TestServerLifecycle::deleteRefusals()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, session);
    QFETCH(QString, id);
    QFETCH(QString, message);
    const QByteArray png = TestPictures::png(TestPictures::noise(16, 16, 4));
    // Uploaded anew for each row, so that a row which wrongly deletes it does not disturb the
    // next.
    const QString alices = upload(kAlice, png);
    const QString sessionId = session == "alice" ? m_aliceSession
                              : session == "bob" ? m_bobSession
                                                 : session;
    // The id of the upload is not known while the table is built, which is why an empty cell
    // stands for it.
    const auto reply =
        m_client->deleteScreenshot(email, password, sessionId, id.isEmpty() ? alices : id);
    QCOMPARE(reply.element("message"), message);
    QVERIFY(reply.element("deleted").isNull());
    // A refusal must leave the picture as it was, whatever the message says.
    QCOMPARE(m_client->getRaw("/s/" + alices + ".png").body, png);
}

// Sends sixty deletes at once, kills the service among them and starts it again. A delete that was
// confirmed has to hold. One that was cut off may have gone either way, so what remains is judged
// only for being consistent: each row has its full picture, and no picture is left without a row.
void TestServerLifecycle::killDuringDeletesLeavesRowsAndPicturesInStep()
{
    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY(server.start());
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    const QByteArray png = TestPictures::png(TestPictures::noise(300, 200, 12));
    QStringList ids;
    for (int i = 0; i < 60; ++i) {
        ids << idOf(client.upload(kAlice, kPassword, session, png).element("url"));
        QVERIFY(!ids.last().isEmpty());
    }
    // ServiceClient returns a finished reply from each call, so it would send the deletes one
    // after another. Here they have to overlap.
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(server.baseUrl() + "/api2/screenshot/delete"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Basic authentication is the Base64 text of name:password, with the password's digest in the
    // place of the password.
    request.setRawHeader(
        "Authorization",
        "Basic " +
            (kAlice + ':' + KerboServerFixture::passwordDigest(kPassword)).toLatin1().toBase64());
    // Filled in the order of ids, so replies[i] is the answer for ids[i]; the loop below depends
    // on that.
    QList<QNetworkReply*> replies;
    for (const QString& id : std::as_const(ids)) {
        replies << network.post(request, formOf({{"sessionId", session}, {"id", id}}));
    }
    // Killed once some deletes are through and others are on their way.
    QTRY_VERIFY_WITH_TIMEOUT(std::count_if(replies.begin(), replies.end(),
                                           [](QNetworkReply* r) { return r->isFinished(); }) >= 5,
                             60000);
    server.kill();
    // The requests still open end with an error once the service is gone. Waiting for them makes
    // sure that nothing more can arrive when the bodies are read.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(replies.begin(), replies.end(),
                                         [](QNetworkReply* r) { return r->isFinished(); }),
                             60000);
    QStringList deleted;
    for (int i = 0; i < replies.size(); ++i) {
        ServiceClient::Reply r;
        r.body = replies[i]->readAll();
        // Only a reply that names the id counts as a confirmed delete. One that was cut off has no
        // such element and proves nothing either way.
        if (r.element("deleted") == ids[i]) {
            deleted << ids[i];
        }
        replies[i]->deleteLater();
    }
    // Without a confirmed delete the checks below would have nothing to test.
    QVERIFY(!deleted.isEmpty());

    QVERIFY2(server.start(), qPrintable(server.log()));
    const QByteArray rows = server.query("SELECT id FROM screenshots ORDER BY id").trimmed();
    // Splitting an empty text would give one empty id, so a table without rows is handled apart.
    const QStringList remaining =
        rows.isEmpty() ? QStringList() : QString::fromLatin1(rows).split('\n');
    // Uses the address as it is after the restart.
    ServiceClient after(server.baseUrl());
    // What was answered as deleted stays deleted; what is left is whole.
    for (const QString& id : std::as_const(deleted)) {
        QVERIFY(!remaining.contains(id));
        QCOMPARE(after.getRaw("/s/" + id + ".png").status, 404);
    }
    for (const QString& id : remaining) {
        QCOMPARE(after.getRaw("/s/" + id + ".png").body, png);
    }
    if (server.usesPostgres()) {
        // DISTINCT counts a picture once, however many chunk rows it has.
        QCOMPARE(server.query("SELECT count(DISTINCT screenshot_id) FROM picture_chunks").trimmed(),
                 QByteArray::number(remaining.size()));
    } else {
        // No file outlives its row once the service has started again.
        QStringList files = QDir(server.picturesDir()).entryList(QDir::Files, QDir::Name);
        for (QString& file : files) {
            // Takes off the four characters of .png, which leaves the id.
            file.chop(4);
        }
        QStringList sorted = remaining;
        // Sorted again here, because the database may order upper and lower case differently from
        // QString. Both lists need the same order to be compared.
        sorted.sort();
        files.sort();
        QCOMPARE(files, sorted);
    }
}

void TestServerLifecycle::expiredIsGoneAtOnceAndRemovedBySweep()
{
    const QByteArray png = TestPictures::png(TestPictures::noise(32, 32, 5));
    // Expires 3600 seconds after the upload. Taking 3601 off the stored time below puts that
    // moment at least one second into the past.
    const QString expiring = upload(kAlice, png, {{"expiresIn", "3600"}});
    const QString lasting = upload(kAlice, png);
    QCOMPARE(m_client->getRaw("/s/" + expiring).status, 200);
    // An hour later, as far as the service can tell. The sweep may run at any moment; the
    // pages must already refuse it, whether or not its data is still there.
    m_server.query("UPDATE screenshots SET expires_at = expires_at - 3601 WHERE id = '" + expiring +
                   "'");
    for (const QString& path :
         {"/s/" + expiring, "/s/" + expiring + ".png", "/t/" + expiring + ".png"}) {
        QCOMPARE(m_client->getRaw(path).status, 404);
    }
    // The sweep is due every second; the long limit is for a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_server.query("SELECT count(*) FROM screenshots WHERE id = '" + expiring + "'")
                .trimmed() == "0",
        30000);
    // Checked without polling: by the time the row is gone, the picture has to be gone as well.
    QVERIFY(!picturePresent(expiring));
    // The picture without an expiry shows that the sweep takes nothing else.
    QCOMPARE(m_client->getRaw("/s/" + lasting + ".png").body, png);
    QVERIFY(picturePresent(lasting));
}

void TestServerLifecycle::expiredWhileDownIsRemovedAtStart()
{
    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    // The sweep runs at start and then only every hour.
    server.setServeOptions({"--limit", "expiry-sweep=3600"});
    QVERIFY(server.start());
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    const QString id = idOf(client
                                .uploadWith(kAlice, kPassword, session,
                                            TestPictures::png(TestPictures::noise(8, 8, 6)),
                                            {{"expiresIn", "3600"}})
                                .element("url"));
    QVERIFY(!id.isEmpty());
    // The row is aged while the service is down. After that only the sweep at start can remove it
    // in time, since the next one is an hour away.
    server.stop();
    server.query("UPDATE screenshots SET expires_at = 1 WHERE id = '" + id + "'");
    QVERIFY(server.start());
    QTRY_VERIFY_WITH_TIMEOUT(server.query("SELECT count(*) FROM screenshots").trimmed() == "0",
                             30000);
    if (!server.usesPostgres()) {
        // Polled, as this test allows the file to go a little later than its row.
        QTRY_VERIFY(!QFile::exists(server.picturesDir() + "/" + id + ".png"));
    }
    QTRY_VERIFY(server.log().contains("removed 1 expired screenshot"));
}

void TestServerLifecycle::quotaRefusesWhatDoesNotFit()
{
    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY(server.addUser(kBob, kPassword));
    const QByteArray png = TestPictures::png(TestPictures::noise(100, 100, 7));
    // Room for two pictures by default.
    server.setServeOptions({"--limit", "account-quota=" + QString::number(png.size() * 2 + 10)});
    QVERIFY(server.start());
    ServiceClient client(server.baseUrl());
    const QString alice = client.login(kAlice, kPassword);
    const QString bob = client.login(kBob, kPassword);
    const QString first = idOf(client.upload(kAlice, kPassword, alice, png).element("url"));
    QVERIFY(!first.isEmpty());
    // The same bytes again, and they count in full: the two pictures leave 10 bytes of the quota,
    // too little for a third.
    QVERIFY(!client.upload(kAlice, kPassword, alice, png).element("url").isEmpty());
    const auto full = client.upload(kAlice, kPassword, alice, png);
    QVERIFY(full.element("url").isNull());
    // Only the shape of the figures is checked, digits with one decimal, because the size of the
    // PNG depends on how it is compressed.
    QVERIFY2(QRegularExpression(R"(^The picture does not fit in your account's storage \(\d+\.\d )"
                                R"(of \d+\.\d MB used\)$)")
                 .match(full.element("message"))
                 .hasMatch(),
             full.body.constData());
    // The refused upload must not have left a row.
    QCOMPARE(server.query("SELECT count(*) FROM screenshots").trimmed(), QByteArray("2"));

    // A delete makes room again.
    QVERIFY(!client.deleteScreenshot(kAlice, kPassword, alice, first).element("deleted").isNull());
    QVERIFY(!client.upload(kAlice, kPassword, alice, png).element("url").isEmpty());

    // The account's own quota overrides the default: none for Alice, one byte for Bob.
    auto set = server.admin("user", "quota", {"--email", kAlice, "--bytes", "0"});
    QCOMPARE(set.exitCode, 0);
    // Alice holds two pictures again, as many as the default allows, so this third one passes only
    // because 0 lifts the limit. The running service has to notice the change without a restart.
    QVERIFY(!client.upload(kAlice, kPassword, alice, png).element("url").isEmpty());
    set = server.admin("user", "quota", {"--email", kBob, "--bytes", "1"});
    QCOMPARE(set.exitCode, 0);
    QVERIFY(client.upload(kBob, kPassword, bob, png).element("url").isNull());
    // Takes Bob's own quota away. He has stored nothing so far, so his picture fits under the
    // default.
    set = server.admin("user", "quota", {"--email", kBob, "--bytes", "default"});
    QCOMPARE(set.exitCode, 0);
    QVERIFY(!client.upload(kBob, kPassword, bob, png).element("url").isEmpty());
    QCOMPARE(
        server.admin("user", "quota", {"--email", "nobody@example.com", "--bytes", "5"}).exitCode,
        1);
    // A malformed number ends with 2, while the unknown account above ends with 1: the two kinds
    // of failure can be told apart.
    QCOMPARE(server.admin("user", "quota", {"--email", kBob, "--bytes", "-5"}).exitCode, 2);
}

void TestServerLifecycle::adminDeletesAndPurges()
{
    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY(server.addUser(kBob, kPassword));
    QVERIFY(server.start());
    ServiceClient client(server.baseUrl());
    const QString alice = client.login(kAlice, kPassword);
    const QString bob = client.login(kBob, kPassword);
    const QByteArray png = TestPictures::png(TestPictures::noise(20, 20, 8));
    QStringList alices;
    for (int i = 0; i < 3; ++i) {
        alices << idOf(client.upload(kAlice, kPassword, alice, png).element("url"));
    }
    const QString bobs = idOf(client.upload(kBob, kPassword, bob, png).element("url"));

    // While the service runs: what it served is gone at the next request.
    auto one = server.admin("screenshot", "delete", {"--id", bobs});
    QCOMPARE(one.exitCode, 0);
    // The whole output is compared, so an added line would fail the test too.
    QCOMPARE(one.out, "Deleted the screenshot " + bobs.toLatin1() + "\n");
    QCOMPARE(client.getRaw("/s/" + bobs + ".png").status, 404);
    // The second try must fail, so that a wrong id is not mistaken for a finished delete.
    one = server.admin("screenshot", "delete", {"--id", bobs});
    QCOMPARE(one.exitCode, 1);
    QVERIFY(one.err.contains("there is no screenshot " + bobs.toLatin1()));

    // Bob's only picture is gone by now, so the three left are all Alice's. The count in the
    // message must match, and the table must be empty afterwards.
    const auto purge = server.admin("screenshot", "purge", {"--email", kAlice});
    QCOMPARE(purge.exitCode, 0);
    QCOMPARE(purge.out, "Deleted 3 screenshots of " + kAlice.toLatin1() + "\n");
    for (const QString& id : std::as_const(alices)) {
        QCOMPARE(client.getRaw("/s/" + id).status, 404);
    }
    QCOMPARE(server.query("SELECT count(*) FROM screenshots").trimmed(), QByteArray("0"));
    if (!server.usesPostgres()) {
        QCOMPARE(QDir(server.picturesDir()).entryList(QDir::Files).size(), 0);
    }
    QCOMPARE(server.admin("screenshot", "purge", {"--email", "nobody@example.com"}).exitCode, 1);
}

void TestServerLifecycle::webLogInOpensCookieSession()
{
    const auto form = m_client->browse("GET", "/login", {});
    QCOMPARE(form.status, 200);
    const QByteArray formCookie = ServiceClient::setCookie(form, "kerbo_form");
    QVERIFY(formCookie.contains("HttpOnly") && formCookie.contains("SameSite=Lax"));
    // This service is reached over plain HTTP, where a browser would not keep or return a Secure
    // cookie. The other case is tested in cookiesAreSecureBehindHttps().
    QVERIFY(!formCookie.contains("Secure"));
    const QString csrf = csrfOf(form.body);
    // The cookie and the hidden field hold the same token. A post is accepted when they match,
    // which ties it to a form that this browser was given.
    QVERIFY(cookiePair(formCookie) == "kerbo_form=" + csrf.toLatin1());

    const auto wrong =
        m_client->browse("POST", "/login", cookiePair(formCookie),
                         formOf({{"csrf", csrf}, {"email", kAlice}, {"password", "not it"}}));
    // A failed log-in shows a page again instead of redirecting, and it must not open a session.
    QCOMPARE(wrong.status, 200);
    QVERIFY(wrong.body.contains("Wrong e-mail or password"));
    QVERIFY(ServiceClient::setCookie(wrong, "kerbo_session").isNull());

    const auto right =
        m_client->browse("POST", "/login", cookiePair(formCookie),
                         formOf({{"csrf", csrf}, {"email", kAlice}, {"password", kPassword}}));
    // 303 makes the browser fetch the next page with GET, so reloading the gallery does not post
    // the password again.
    QCOMPARE(right.status, 303);
    QCOMPARE(right.header("Location"), QByteArray("/gallery"));
    const QByteArray session = ServiceClient::setCookie(right, "kerbo_session");
    QVERIFY(session.contains("HttpOnly") && session.contains("SameSite=Lax") &&
            session.contains("Path=/"));
    // The database keeps only the id's hash.
    const QByteArray id = cookiePair(session).mid(int(qstrlen("kerbo_session=")));
    QCOMPARE(id.size(), 64);
    // Searches the text of the whole table, in lower case, so the id would be found in any column
    // and also when written as upper-case hex.
    QVERIFY(!m_server.query("SELECT * FROM web_sessions").toLower().contains(id));
    QVERIFY(!m_server.log().contains(QString::fromLatin1(id)));

    const auto gallery = m_client->browse("GET", "/gallery", cookiePair(session));
    QCOMPARE(gallery.status, 200);
    QVERIFY(gallery.body.contains("Your screenshots"));
    QVERIFY(gallery.body.contains(kAlice.toUtf8()));
    // Without the cookie the gallery redirects. With it, the log-in page does, as there is nothing
    // left to log in to.
    QCOMPARE(m_client->browse("GET", "/gallery", {}).status, 303);
    QCOMPARE(m_client->browse("GET", "/login", cookiePair(session)).header("Location"),
             QByteArray("/gallery"));

    // Log-out ends the session on the service, not just in the browser.
    const auto out = m_client->browse("POST", "/logout", cookiePair(session),
                                      formOf({{"csrf", csrfOf(gallery.body)}}));
    QCOMPARE(out.status, 303);
    // Max-Age=0 tells the browser to drop the cookie at once.
    QVERIFY(ServiceClient::setCookie(out, "kerbo_session").contains("Max-Age=0"));
    // Sends the old cookie once more, as a browser that ignored the request to drop it would.
    const auto after = m_client->browse("GET", "/gallery", cookiePair(session));
    QCOMPARE(after.status, 303);
    QCOMPARE(after.header("Location"), QByteArray("/login"));
}

void TestServerLifecycle::forgedFormsAreRefused_data()
{
    QTest::addColumn<QString>("form");  // which form a forger posts
    QTest::addColumn<QString>("token"); // "none", "other" (another session's) or "wrong"
    // Three forms with three tokens each, so nine rows.
    for (const char* form : {"login", "delete", "logout"}) {
        for (const char* token : {"none", "other", "wrong"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 token").arg(form, token)))
                << form << token;
        }
    }
}

void TestServerLifecycle::forgedFormsAreRefused()
{
    QFETCH(QString, form);
    QFETCH(QString, token);
    const QByteArray png = TestPictures::png(TestPictures::noise(12, 12, 9));
    const QString id = upload(kAlice, png);
    const QByteArray alice = webLogIn(kAlice, kPassword);
    const QByteArray bob = webLogIn(kBob, kPassword);
    QVERIFY(!alice.isEmpty() && !bob.isEmpty());
    // Bob's token is genuine and in use. Refusing it on Alice's session shows that a token counts
    // only together with its own session.
    const QString othersToken = csrfOf(m_client->browse("GET", "/gallery", bob).body);
    // The last choice has only valid hex digits but was given out for no session, so it cannot be
    // turned down for its characters alone.
    const QString forged = token == "none"    ? QString()
                           : token == "other" ? othersToken
                                              : QString(64, QChar('a'));

    if (form == "login") {
        // A page elsewhere posts the log-in form: it cannot read or set the pairing cookie.
        const QByteArray cookie = token == "other"
                                      ? cookiePair(ServiceClient::setCookie(
                                            m_client->browse("GET", "/login", {}), "kerbo_form"))
                                      : QByteArray();
        // With "other" the cookie is genuine but comes from a different form than the token; with
        // "none" and "wrong" there is no cookie at all. The e-mail and password are right, so the
        // refusal has to come from the pairing.
        const auto reply = m_client->browse(
            "POST", "/login", cookie,
            formOf({{"csrf", forged}, {"email", kAlice}, {"password", kPassword}}));
        QCOMPARE(reply.status, 403);
        QVERIFY(ServiceClient::setCookie(reply, "kerbo_session").isNull());
        return;
    }
    const auto reply = form == "delete"
                           ? m_client->browse("POST", "/gallery/delete", alice,
                                              formOf({{"csrf", forged}, {"id", id}, {"page", "1"}}))
                           : m_client->browse("POST", "/logout", alice, formOf({{"csrf", forged}}));
    QCOMPARE(reply.status, 403);
    // The picture is still served and the session still open, so neither a refused delete nor a
    // refused log-out had an effect.
    QCOMPARE(m_client->getRaw("/s/" + id + ".png").body, png);
    QCOMPARE(m_client->browse("GET", "/gallery", alice).status, 200);
}

void TestServerLifecycle::galleryPagesAndDeletes()
{
    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY(server.addUser(kBob, kPassword));
    QVERIFY(server.start());
    ServiceClient client(server.baseUrl());
    const QString alice = client.login(kAlice, kPassword);
    const QString bob = client.login(kBob, kPassword);
    const QByteArray png = TestPictures::png(TestPictures::noise(64, 40, 10));
    QStringList ids; // oldest first
    // At 24 to a page, thirty pictures give a full first page and six on the second.
    for (int i = 0; i < 30; ++i) {
        ids << idOf(client.upload(kAlice, kPassword, alice, png, QStringLiteral("shot %1").arg(i))
                        .element("url"));
    }
    // Same second for many: the order must still be stable and newest first by time.
    server.query("UPDATE screenshots SET created_at = created_at - 100");
    // Picture i ends at its upload time minus 100 plus i seconds: the first 100 seconds back, the
    // last 71. As they were uploaded in this order, no two share a time and the expected sequence
    // is certain.
    for (int i = 0; i < ids.size(); ++i) {
        server.query(QStringLiteral("UPDATE screenshots SET created_at = created_at + %1 WHERE id "
                                    "= '%2'")
                         .arg(i)
                         .arg(ids[i]));
    }
    // This one and the expired one are uploaded after the shift and are newer than all the others.
    // If the gallery showed them, they would stand at the top of the first page.
    const QString bobs = idOf(client.upload(kBob, kPassword, bob, png, "Bob's own").element("url"));
    const QString expired = idOf(
        client.uploadWith(kAlice, kPassword, alice, png, {{"expiresIn", "3600"}, {"title", "old"}})
            .element("url"));
    server.query("UPDATE screenshots SET expires_at = 5 WHERE id = '" + expired + "'");

    // webLogIn() works on the shared service, so the log-in is done by hand here.
    ServiceClient web(server.baseUrl());
    const auto form = web.browse("GET", "/login", {});
    const auto login = web.browse(
        "POST", "/login", cookiePair(ServiceClient::setCookie(form, "kerbo_form")),
        formOf({{"csrf", csrfOf(form.body)}, {"email", kAlice}, {"password", kPassword}}));
    const QByteArray cookie = cookiePair(ServiceClient::setCookie(login, "kerbo_session"));

    // Collects the ids in the order in which they stand on the page, so comparing the lists checks
    // both the choice and the order.
    const auto shown = [](const QByteArray& page) {
        QStringList found;
        auto it = QRegularExpression("id=\"shot-([A-Za-z0-9_-]+)\"").globalMatch(page);
        while (it.hasNext()) {
            found << it.next().captured(1);
        }
        return found;
    };
    const auto first = web.browse("GET", "/gallery", cookie);
    QCOMPARE(first.status, 200);
    QStringList newestFirst = ids;
    std::reverse(newestFirst.begin(), newestFirst.end());
    // Positions 0 to 23 belong on the first page and 24 to 29 on the second.
    QCOMPARE(shown(first.body), newestFirst.mid(0, 24));
    // Thirty and not thirty-one: the expired upload must not be counted, even if its row is still
    // there.
    QVERIFY(first.body.contains("30 screenshots"));
    QVERIFY(first.body.contains("Page 1 of 2"));
    QVERIFY(first.body.contains("src=\"/t/" + ids.last().toLatin1() + ".png\""));
    QVERIFY(first.body.contains(server.baseUrl().toLatin1() + "/s/" + ids.last().toLatin1()));
    const auto second = web.browse("GET", "/gallery?page=2", cookie);
    QCOMPARE(shown(second.body), newestFirst.mid(24));
    // Past the end or nonsense: the nearest page there is.
    QCOMPARE(shown(web.browse("GET", "/gallery?page=99", cookie).body), newestFirst.mid(24));
    QCOMPARE(shown(web.browse("GET", "/gallery?page=x", cookie).body), newestFirst.mid(0, 24));
    QVERIFY(!first.body.contains(bobs.toLatin1()) && !second.body.contains(bobs.toLatin1()));
    QVERIFY(!first.body.contains(expired.toLatin1()));

    // Delete from the second page: back there, with a notice, and the picture gone.
    const QString victim = newestFirst.at(25);
    const auto deleted =
        web.browse("POST", "/gallery/delete", cookie,
                   formOf({{"csrf", csrfOf(second.body)}, {"id", victim}, {"page", "2"}}));
    QCOMPARE(deleted.status, 303);
    // The page number from the form returns in the address, so the user lands where the delete was
    // made, and done selects the notice.
    QCOMPARE(deleted.header("Location"), QByteArray("/gallery?page=2&done=deleted"));
    QCOMPARE(client.getRaw("/s/" + victim + ".png").status, 404);
    const auto afterDelete = web.browse("GET", "/gallery?page=2&done=deleted", cookie);
    QVERIFY(afterDelete.body.contains("The screenshot was deleted."));
    QVERIFY(!shown(afterDelete.body).contains(victim));
    // Another account's screenshot cannot be deleted from this gallery.
    const auto foreign =
        web.browse("POST", "/gallery/delete", cookie,
                   formOf({{"csrf", csrfOf(second.body)}, {"id", bobs}, {"page", "1"}}));
    // The session and token are in order, only the owner is not. The answer is a redirect with a
    // notice that does not say whose picture it is.
    QCOMPARE(foreign.header("Location"), QByteArray("/gallery?page=1&done=gone"));
    QCOMPARE(client.getRaw("/s/" + bobs + ".png").body, png);
}

void TestServerLifecycle::thumbnailIsSmallAndKept()
{
    // A wide picture of two halves: the thumbnail keeps its proportions and its colours.
    QImage image(1600, 400, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < image.height(); ++y) {
        // Paints only the right half; the left one keeps the blue fill.
        for (int x = image.width() / 2; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(250, 200, 0));
        }
    }
    const QString id = upload(kAlice, TestPictures::png(image));
    const auto reply = m_client->getRaw("/t/" + id + ".png");
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.header("Content-Type"), QByteArray("image/png"));
    const QImage thumb = QImage::fromData(reply.body, "PNG");
    // From 1600 to 320 is a fifth, so 400 rows become 80.
    QCOMPARE(thumb.size(), QSize(320, 80));
    // The halves meet at x = 160 in the thumbnail. Points at 40 and 280 are far from that edge,
    // where scaling mixes the colours, so exact values can be expected.
    QCOMPARE(QColor(thumb.pixel(40, 40)), QColor(Qt::blue));
    QCOMPARE(QColor(thumb.pixel(280, 40)), QColor(250, 200, 0));
    // Asking for the thumbnail has also stored it, once.
    QCOMPARE(m_server.query("SELECT count(*) FROM thumbnails WHERE screenshot_id = '" + id + "'")
                 .trimmed(),
             QByteArray("1"));
    // Asked again with its tag: not sent again.
    const QByteArray tag = reply.header("ETag");
    QVERIFY(!tag.isEmpty());
    // Written as a raw request to set If-None-Match by hand. The first twelve characters hold the
    // protocol and the status, so the wording that follows does not matter.
    QCOMPARE(
        QByteArray(ServiceClient::raw(m_server.port(), "GET /t/" + id.toLatin1() +
                                                           ".png HTTP/1.1\r\nHost: x\r\n"
                                                           "If-None-Match: " +
                                                           tag + "\r\nConnection: close\r\n\r\n"))
            .left(12),
        QByteArray("HTTP/1.1 304"));
    // A small picture is its own thumbnail, no larger.
    const QString small = upload(kAlice, TestPictures::png(TestPictures::noise(50, 20, 11)));
    // Stretched to a width of 320 it would be 128 high; it has to stay at 50 by 20.
    QCOMPARE(QImage::fromData(m_client->getRaw("/t/" + small + ".png").body, "PNG").size(),
             QSize(50, 20));
    QCOMPARE(m_client->getRaw("/t/nothing.png").status, 404);
}

void TestServerLifecycle::cookiesAreSecureBehindHttps()
{
    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    // The public address is https while the test itself connects over plain HTTP, as behind a
    // proxy that handles the encryption. The cookies must go by the address and not by the
    // connection.
    server.setServeOptions({"--public-url", "https://shots.example.com"});
    QVERIFY(server.start());
    ServiceClient web(server.baseUrl());
    const auto form = web.browse("GET", "/login", {});
    QVERIFY(ServiceClient::setCookie(form, "kerbo_form").contains("; Secure"));
    // The cookie is copied into the request by hand, so its Secure mark does not keep it from
    // being sent over HTTP here.
    const auto login = web.browse(
        "POST", "/login", cookiePair(ServiceClient::setCookie(form, "kerbo_form")),
        formOf({{"csrf", csrfOf(form.body)}, {"email", kAlice}, {"password", kPassword}}));
    QVERIFY(ServiceClient::setCookie(login, "kerbo_session").contains("; Secure"));
}

QTEST_GUILESS_MAIN(TestServerLifecycle)
#include "tst_serverlifecycle.moc"
