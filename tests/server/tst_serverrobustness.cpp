// What a hostile or unlucky world does to kerbo-server: bad uploads, paths that climb out of
// their folder, many clients at once, password guessing, and a kill in the middle of uploads.
#include "kerboserverfixture.h"
#include "serviceclient.h"
#include "testpictures.h"

#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSet>
#include <QTcpSocket>
#include <QtTest>

namespace {

const QString kAlice = QStringLiteral("alice@example.com");
const QString kBob = QStringLiteral("bob@example.com");
const QString kPassword = QStringLiteral("correct horse");

// A PNG whose header claims a size beyond the limits, with a valid checksum.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = TestPictures::png(TestPictures::noise(4, 4, 1));
    // IHDR data starts at byte 16: width and height, big-endian; its CRC follows the 13 bytes.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
    }
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= static_cast<unsigned char>(png[i]);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    crc ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) {
        png[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
    }
    return png;
}

// The Authorization header Kerbo sends for an account with kPassword.
QByteArray basicCredentials(const QString& email)
{
    return "Basic " +
           (email + ':' + KerboServerFixture::passwordDigest(kPassword)).toLatin1().toBase64();
}

// The form of a plain upload into no group, without title or description.
QByteArray uploadForm(const QString& session, const QByteArray& png)
{
    return ServiceClient::encode({{"sessionId", session},
                                  {"stream", QString::fromLatin1(png.toBase64())},
                                  {"groupId", "0"}});
}

struct Row
{
    QString id;
    qint64 size = 0;
};

QList<Row> screenshotRows(const QString& database)
{
    QProcess sqlite;
    sqlite.start("sqlite3", {database, "SELECT id || '|' || size FROM screenshots"});
    sqlite.waitForFinished(30000);
    QList<Row> rows;
    for (const QByteArray& line : sqlite.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty()) {
            rows.append({QString::fromLatin1(line.split('|').value(0)),
                         line.split('|').value(1).toLongLong()});
        }
    }
    return rows;
}

} // namespace

class TestServerRobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uploadRefusals_data();
    void uploadRefusals();
    void oversizedBodyAnsweredWithMessage();
    void pathTraversalRefused_data();
    void pathTraversalRefused();
    void parallelUploadsFromEightAccounts();
    void malformedHttpLeavesServiceServing();
    void stalledUploadsCannotExhaustMemory();
    void repeatedFailedLoginsAreSlowedDown();
    void forwardedClientsAreThrottledApart();
    void newPasswordEndsOldSessions();
    void killedDuringUploadsLeavesConsistentData();
    void stopsCleanlyOnSigterm();
    void stopFinishesTheUploadInFlight();

private:
    void verifyServing();

    KerboServerFixture m_server;
    std::unique_ptr<ServiceClient> m_client;
    QString m_aliceSession;
    int m_bobGroup = -1;
};

void TestServerRobustness::initTestCase()
{
    QVERIFY(m_server.addUser(kAlice, kPassword, 1));
    QVERIFY(m_server.addUser(kBob, kPassword, 1));
    m_bobGroup = m_server.addGroup(kBob, "Bob's group");
    QVERIFY(m_bobGroup > 0);
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    m_client = std::make_unique<ServiceClient>(m_server.baseUrl());
    m_aliceSession = m_client->login(kAlice, kPassword);
    QVERIFY(!m_aliceSession.isEmpty());
}

void TestServerRobustness::verifyServing()
{
    QCOMPARE(m_client->getRaw("/api2/version?").element("version"), QStringLiteral("0"));
}

void TestServerRobustness::uploadRefusals_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");

    const QByteArray png = TestPictures::png(TestPictures::noise(16, 16, 3));
    const QString digest = KerboServerFixture::passwordDigest(kPassword);
    const auto body = [&](const QString& session, const QString& stream, const QString& group) {
        return ServiceClient::encode({{"sessionId", session},
                                      {"title", "t"},
                                      {"description", "d"},
                                      {"stream", stream},
                                      {"groupId", group}});
    };
    const QString session = m_aliceSession;
    const QString good = QString::fromLatin1(png.toBase64());

    QTest::newRow("made-up session") << body(QString(64, 'b'), good, "0") << kAlice << digest
                                     << "Your session has expired. Please log in again.";
    QTest::newRow("no session") << body({}, good, "0") << kAlice << digest
                                << "Your session has expired. Please log in again.";
    QTest::newRow("no credentials")
        << body(session, good, "0") << QString() << QString() << "Wrong e-mail or password";
    QTest::newRow("another account's credentials")
        << body(session, good, "0") << kBob << digest << "Wrong e-mail or password";
    QTest::newRow("wrong password digest")
        << body(session, good, "0") << kAlice << KerboServerFixture::passwordDigest("x")
        << "Wrong e-mail or password";
    QTest::newRow("no picture") << body(session, {}, "0") << kAlice << digest
                                << "No picture was sent";
    QTest::newRow("plus read as space")
        << ("sessionId=" + session.toLatin1() + "&groupId=0&stream=" +
            png.toBase64().replace('/', "%2F").replace('=', "%3D").replace('A', '+'))
        << kAlice << digest << "The picture is not valid Base64";
    QTest::newRow("Base64 with a line break")
        << body(session, good.left(20) + "\n" + good.mid(20), "0") << kAlice << digest
        << "The picture is not valid Base64";
    QTest::newRow("Base64 without padding")
        << body(session, QString::fromLatin1(QByteArray("abcde").toBase64()).remove('='), "0")
        << kAlice << digest << "The picture is not valid Base64";
    QTest::newRow("not a PNG")
        << body(session, QString::fromLatin1(QByteArray("GIF89a not really").toBase64()), "0")
        << kAlice << digest << "The picture is not a valid PNG image";
    QTest::newRow("PNG cut short")
        << body(session, QString::fromLatin1(png.left(png.size() - 20).toBase64()), "0") << kAlice
        << digest << "The picture is not a valid PNG image";
    QByteArray corrupt = png;
    corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x55);
    QTest::newRow("PNG with a damaged byte")
        << body(session, QString::fromLatin1(corrupt.toBase64()), "0") << kAlice << digest
        << "The picture is not a valid PNG image";
    QTest::newRow("PNG claiming 100000 x 100000 pixels")
        << body(session, QString::fromLatin1(pngClaiming(100000, 100000).toBase64()), "0") << kAlice
        << digest << "The picture is too large";
    QTest::newRow("another account's group")
        << body(session, good, QString::number(m_bobGroup)) << kAlice << digest
        << "This group does not belong to your account";
    QTest::newRow("group that does not exist") << body(session, good, "999999") << kAlice << digest
                                               << "This group does not belong to your account";
    QTest::newRow("group id not a number")
        << body(session, good, "1x") << kAlice << digest << "The group id is not a number";
    QTest::newRow("broken percent escape")
        << QByteArray("sessionId=%zz&stream=abc") << kAlice << digest << "The request is malformed";
    QTest::newRow("title too long")
        << ServiceClient::encode({{"sessionId", session},
                                  {"title", QString(501, QChar(0x263A))},
                                  {"stream", good},
                                  {"groupId", "0"}})
        << kAlice << digest << "The title is too long";
}

void TestServerRobustness::uploadRefusals()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);

    const auto reply = m_client->post("/api2/screenshot", body, user, password);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.element("message"), message);
    QVERIFY(reply.element("url").isNull());
    verifyServing();
}

void TestServerRobustness::oversizedBodyAnsweredWithMessage()
{
    // Over the 64 MiB limit the body is refused from its announced length, before it arrives;
    // the client still gets the text instead of a broken connection.
    QByteArray body = ServiceClient::encode({{"sessionId", m_aliceSession}, {"stream", ""}});
    body += "&stream2=" + QByteArray(65 * 1024 * 1024, 'A');
    const auto reply = m_client->post("/api2/screenshot", body, kAlice,
                                      KerboServerFixture::passwordDigest(kPassword));
    QCOMPARE(reply.element("message"), QStringLiteral("The picture is too large"));
    verifyServing();
}

void TestServerRobustness::pathTraversalRefused_data()
{
    QTest::addColumn<QByteArray>("target");

    QTest::newRow("dot dot") << QByteArray("/downloads/../kerbo.db");
    QTest::newRow("encoded dot dot") << QByteArray("/downloads/%2e%2e/kerbo.db");
    QTest::newRow("encoded slash") << QByteArray("/downloads/versions%2f..%2f..%2fkerbo.db");
    QTest::newRow("deeper dot dot") << QByteArray("/downloads/versions/../../kerbo.db");
    QTest::newRow("absolute inside") << QByteArray("/downloads//etc/passwd");
    QTest::newRow("backslash") << QByteArray("/downloads/..%5ckerbo.db");
    QTest::newRow("nul byte") << QByteArray("/downloads/x%00/../../kerbo.db");
    QTest::newRow("link out of the folder") << QByteArray("/downloads/escape/kerbo.db");
    QTest::newRow("screenshot dot dot") << QByteArray("/s/../kerbo.db");
    QTest::newRow("screenshot encoded") << QByteArray("/s/%2e%2e%2fkerbo.db");
    QTest::newRow("screenshot picture dot dot") << QByteArray("/s/../../kerbo.db.png");
    QTest::newRow("picture file without row") << QByteArray("/s/orphanorphan.png");
}

void TestServerRobustness::pathTraversalRefused()
{
    QFETCH(QByteArray, target);

    QFile::link(m_server.dataDir(), m_server.downloadsDir() + "/escape");
    QFile orphan(m_server.picturesDir() + "/orphanorphan.png");
    QVERIFY(orphan.open(QIODevice::WriteOnly));
    orphan.write(TestPictures::png(TestPictures::noise(2, 2, 2)));
    orphan.close();

    const QByteArray reply = ServiceClient::raw(
        m_server.port(), "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QVERIFY2(reply.startsWith("HTTP/1.1 404") || reply.startsWith("HTTP/1.1 400"),
             reply.left(200).constData());
    QVERIFY(!reply.contains("SQLite format"));
    QVERIFY(!reply.contains("\x89PNG"));
    verifyServing();
}

void TestServerRobustness::parallelUploadsFromEightAccounts()
{
    constexpr int kAccounts = 8;
    constexpr int kPerAccount = 4;
    QStringList emails;
    QStringList sessions;
    for (int i = 0; i < kAccounts; ++i) {
        emails << QStringLiteral("user%1@example.com").arg(i);
        QVERIFY(m_server.addUser(emails.last(), kPassword, 0));
        sessions << m_client->login(emails.last(), kPassword);
        QVERIFY(!sessions.last().isEmpty());
    }
    QNetworkAccessManager network;
    QList<QNetworkReply*> replies;
    QList<QByteArray> pictures;
    for (int i = 0; i < kAccounts * kPerAccount; ++i) {
        const int account = i % kAccounts;
        pictures << TestPictures::png(TestPictures::noise(120, 80, 1000 + i));
        QNetworkRequest request(QUrl(m_server.baseUrl() + "/api2/screenshot"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        request.setRawHeader("Authorization", basicCredentials(emails[account]));
        replies << network.post(
            request,
            ServiceClient::encode({{"sessionId", sessions[account]},
                                   {"title", QString::number(i)},
                                   {"description", {}},
                                   {"stream", QString::fromLatin1(pictures.last().toBase64())},
                                   {"groupId", "0"}}));
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(replies.begin(), replies.end(),
                                         [](QNetworkReply* r) { return r->isFinished(); }),
                             120000);
    QSet<QString> urls;
    for (int i = 0; i < replies.size(); ++i) {
        ServiceClient::Reply reply;
        reply.body = replies[i]->readAll();
        const QString url = reply.element("url");
        QVERIFY2(!url.isEmpty(), reply.body.constData());
        urls.insert(url);
        QCOMPARE(m_client->getRaw(QUrl(url).path() + ".png").body, pictures[i]);
        replies[i]->deleteLater();
    }
    QCOMPARE(urls.size(), kAccounts * kPerAccount);
}

void TestServerRobustness::malformedHttpLeavesServiceServing()
{
    const QList<QByteArray> requests = {
        "NONSENSE\r\n\r\n",
        "GET / HTTP/1.1\r\nHost: x\r\n" + QByteArray(40000, 'X') + ": y\r\n\r\n",
        "POST /api2/screenshot HTTP/1.1\r\nHost: x\r\nContent-Length: 999999999999\r\n\r\n",
        "POST /signup HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc",
        "GET /api2/screenshot HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
    };
    for (const QByteArray& request : requests) {
        const QByteArray reply = ServiceClient::raw(m_server.port(), request);
        QVERIFY(!reply.startsWith("HTTP/1.1 200") || reply.contains("<message>"));
        verifyServing();
    }
}

void TestServerRobustness::stalledUploadsCannotExhaustMemory()
{
    // Clients announce large bodies and then send nothing: the memory they would take is held
    // back for them, up to a bound; beyond it, uploads are asked to wait.
    const QByteArray header = "POST /api2/screenshot HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                              QByteArray::number(60 * 1024 * 1024) + "\r\n\r\n";
    std::vector<std::unique_ptr<QTcpSocket>> stalled;
    QByteArray refused;
    for (int i = 0; i < 12 && refused.isEmpty(); ++i) {
        stalled.push_back(std::make_unique<QTcpSocket>());
        stalled.back()->connectToHost("127.0.0.1", m_server.port());
        QVERIFY(stalled.back()->waitForConnected(5000));
        stalled.back()->write(header);
        QVERIFY(stalled.back()->waitForBytesWritten(5000));
        if (stalled.back()->waitForReadyRead(1000)) {
            refused = stalled.back()->readAll();
        }
    }
    QVERIFY2(refused.contains("The service is busy. Please try again in a moment."),
             refused.constData());
    verifyServing();
    // Once the stalled clients are gone, uploads go through again.
    stalled.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!m_client
                                  ->upload(kAlice, kPassword, m_aliceSession,
                                           TestPictures::png(TestPictures::noise(8, 8, 8)))
                                  .element("url")
                                  .isEmpty(),
                             10000);
}

void TestServerRobustness::repeatedFailedLoginsAreSlowedDown()
{
    const QString email = QStringLiteral("guessed@example.com");
    QVERIFY(m_server.addUser(email, kPassword));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(m_client
                     ->get("/api2/user/login",
                           {{"email", email},
                            {"password", KerboServerFixture::passwordDigest(QString::number(i))}})
                     .element("message"),
                 QStringLiteral("Wrong e-mail or password"));
    }
    const QString wrong = KerboServerFixture::passwordDigest("again");
    QCOMPARE(m_client->get("/api2/user/login", {{"email", email}, {"password", wrong}})
                 .element("message"),
             QStringLiteral("Wrong e-mail or password"));
    // Even the right password waits its turn now, so guessing gains nothing.
    const auto blocked = m_client->get(
        "/api2/user/login",
        {{"email", email}, {"password", KerboServerFixture::passwordDigest(kPassword)}});
    QVERIFY2(blocked.element("message").startsWith("Too many failed log-ins"), blocked.body);
    QVERIFY(blocked.element("login").isNull());
    // Other accounts are not held up by it.
    QVERIFY(!m_client->login(kBob, kPassword).isEmpty());
}

void TestServerRobustness::forwardedClientsAreThrottledApart()
{
    const auto login = [&](const QString& email, const QString& typed, const QByteArray& client) {
        const QByteArray query = ServiceClient::encode(
            {{"email", email}, {"password", KerboServerFixture::passwordDigest(typed)}});
        return ServiceClient::raw(m_server.port(),
                                  "GET /api2/user/login?" + query +
                                      " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                      "X-Forwarded-For: 10.9.9.9, " +
                                      client + "\r\n\r\n");
    };
    // One guesser behind the proxy tries many accounts.
    for (int i = 0; i < 21; ++i) {
        QVERIFY(login(QStringLiteral("victim%1@example.com").arg(i), "guess", "203.0.113.5")
                    .contains("Wrong e-mail or password"));
    }
    QVERIFY(login(kAlice, kPassword, "203.0.113.5").contains("Too many failed log-ins"));
    // Everyone else behind the same proxy still gets in.
    QVERIFY(login(kAlice, kPassword, "198.51.100.7").contains("<login>"));
}

void TestServerRobustness::newPasswordEndsOldSessions()
{
    const QString email = QStringLiteral("changer@example.com");
    QVERIFY(m_server.addUser(email, "old password", 1));
    const QString session = m_client->login(email, "old password");
    QVERIFY(!session.isEmpty());
    QVERIFY(m_server.setPassword(email, "new password"));
    const auto groups = m_client->get("/api2/groups", {{"sessionId", session}}, email,
                                      KerboServerFixture::passwordDigest("old password"));
    QCOMPARE(groups.element("message"),
             QStringLiteral("Your session has expired. Please log in again."));
    QVERIFY(m_client->login(email, "old password").isEmpty());
    QVERIFY(!m_client->login(email, "new password").isEmpty());
}

void TestServerRobustness::killedDuringUploadsLeavesConsistentData()
{
    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY(server.start());
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    const QByteArray picture = TestPictures::png(TestPictures::noise(800, 600, 5));
    const QByteArray body = uploadForm(session, picture);
    QNetworkAccessManager network;
    QList<QNetworkReply*> replies;
    QNetworkRequest request(QUrl(server.baseUrl() + "/api2/screenshot"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("Authorization", basicCredentials(kAlice));
    for (int i = 0; i < 48; ++i) {
        replies << network.post(request, body);
    }
    // Killed once some uploads are through and others are still on their way.
    QTRY_VERIFY_WITH_TIMEOUT(std::count_if(replies.begin(), replies.end(),
                                           [](QNetworkReply* r) { return r->isFinished(); }) >= 4,
                             60000);
    server.kill();
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(replies.begin(), replies.end(),
                                         [](QNetworkReply* r) { return r->isFinished(); }),
                             60000);
    QStringList answered;
    for (QNetworkReply* reply : replies) {
        ServiceClient::Reply r;
        r.body = reply->readAll();
        if (!r.element("url").isEmpty()) {
            answered << QUrl(r.element("url")).path().section('/', -1);
        }
        reply->deleteLater();
    }
    QVERIFY(!answered.isEmpty());

    QVERIFY2(server.start(), qPrintable(server.log()));
    QProcess check;
    check.start("sqlite3", {server.databasePath(), "PRAGMA integrity_check"});
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.readAllStandardOutput().trimmed(), QByteArray("ok"));

    const QList<Row> rows = screenshotRows(server.databasePath());
    QStringList stored;
    for (const Row& row : rows) {
        stored << row.id;
        QFile file(server.picturesDir() + "/" + row.id + ".png");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), row.size);
        QCOMPARE(file.readAll(), picture);
    }
    // Every upload that was answered survived; nothing else is left in the folder.
    for (const QString& id : std::as_const(answered)) {
        QVERIFY(stored.contains(id));
    }
    QCOMPARE(QDir(server.picturesDir()).entryList(QDir::Files).size(), rows.size());
    ServiceClient after(server.baseUrl());
    QCOMPARE(after.getRaw("/s/" + answered.first() + ".png").body, picture);
}

void TestServerRobustness::stopsCleanlyOnSigterm()
{
    KerboServerFixture server;
    QVERIFY(server.start());
    // An idle keep-alive connection must not hold the stop up.
    QTcpSocket idle;
    idle.connectToHost("127.0.0.1", server.port());
    QVERIFY(idle.waitForConnected(5000));
    server.stop();
    QVERIFY(!server.isRunning());
    QCOMPARE(server.exitCode(), 0);
    QVERIFY(server.log().contains("stopped"));
}

void TestServerRobustness::stopFinishesTheUploadInFlight()
{
    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY(server.start());
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    const QByteArray picture = TestPictures::png(TestPictures::noise(64, 64, 11));
    const QByteArray body = uploadForm(session, picture);
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", server.port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write(
        "POST /api2/screenshot HTTP/1.1\r\nHost: x\r\nAuthorization: " + basicCredentials(kAlice) +
        "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
        QByteArray::number(body.size()) + "\r\nExpect: 100-continue\r\n\r\n");
    // The answer to "Expect" shows the service has the header: the request is in flight.
    QByteArray reply;
    QTRY_VERIFY_WITH_TIMEOUT((reply += socket.readAll()).contains("100 Continue"), 10000);
    socket.write(body.left(body.size() / 2));
    QVERIFY(socket.waitForBytesWritten(5000));
    // The stop signal arrives while the body is still on its way.
    server.terminate();
    QVERIFY(!server.waitForExit(300));
    socket.write(body.mid(body.size() / 2));
    QTRY_VERIFY_WITH_TIMEOUT((reply += socket.readAll()).contains("</response>"), 20000);
    QVERIFY2(reply.contains("<url>"), reply.constData());
    QVERIFY(server.waitForExit(30000));
    QCOMPARE(server.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestServerRobustness)
#include "tst_serverrobustness.moc"
