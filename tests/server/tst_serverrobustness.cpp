// SPDX-License-Identifier: GPL-3.0-or-later
// What a hostile or unlucky world does to kerbo-server: bad uploads, paths that climb out of
// their folder, many clients at once, password guessing, and a kill in the middle of uploads.
#include "kerboserverfixture.h"
#include "serviceclient.h"
#include "testpictures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

namespace {

const QString kAlice = QStringLiteral("alice@example.com");
const QString kBob = QStringLiteral("bob@example.com");
// Alice and Bob share this password, and basicCredentials builds its header from it. An account
// made with another password cannot use that helper.
const QString kPassword = QStringLiteral("correct horse");

// A PNG whose header claims a size beyond the limits, with a valid checksum.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // A real 4 x 4 picture is the base, so everything but the claimed size is in order.
    QByteArray png = TestPictures::png(TestPictures::noise(4, 4, 1));
    // IHDR data starts at byte 16: width and height, big-endian; its CRC follows the 13 bytes.
    for (int i = 0; i < 4; ++i) {
        // The shifts are 24, 16, 8 and 0, so the highest byte comes first: 100000 is 0x000186A0
        // and is written as 00 01 86 A0.
        png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
    }
    quint32 crc = 0xFFFFFFFFu;
    // The checksum of a PNG chunk covers its type and its data but not its length: 4 + 13 bytes
    // from byte 12, that is bytes 12 to 28.
    for (int i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= static_cast<unsigned char>(png[i]);
        for (int k = 0; k < 8; ++k) {
            // When the lowest bit is 1, 0u - 1u is a mask of ones and the polynomial is applied;
            // when it is 0, the mask is 0 and the step is just a shift.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    crc ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) {
        // The checksum lies right behind the data, at 12 + 4 + 13 = 29. With the old one left in
        // place the picture would count as damaged, and the check of its size would not be what
        // refuses it.
        png[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
    }
    return png;
}

// The Authorization header Kerbo sends for an account with kPassword.
QByteArray basicCredentials(const QString& email)
{
    // The password half is the digest and not the typed text, as in the log-in request.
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

// A connection of its own from a loopback address, with bytes already sent.
std::unique_ptr<QTcpSocket> openSocket(quint16 port, const QByteArray& bytes,
                                       const QString& from = QStringLiteral("127.0.0.1"))
{
    auto socket = std::make_unique<QTcpSocket>();
    if (!socket->bind(QHostAddress(from))) {
        return nullptr;
    }
    socket->connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket->waitForConnected(5000)) {
        return nullptr;
    }
    socket->write(bytes);
    // The result is null when binding, connecting or sending fails, so callers check it.
    // waitForBytesWritten returns false when there is nothing to write, and that is why empty
    // bytes count as sent. A large text may be only partly written by then; the rest goes out from
    // the event loop.
    return socket->waitForBytesWritten(5000) || bytes.isEmpty() ? std::move(socket) : nullptr;
}

// Reads what has come on each socket; true once every one holds `ending` (or was closed).
bool allAnswered(std::vector<std::unique_ptr<QTcpSocket>>& sockets, QList<QByteArray>& replies,
                 const QByteArray& ending = "</response>")
{
    bool all = true;
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        // Each socket is read on every call, before its state is looked at, so one slow socket
        // does not keep the others from being collected. The replies list must already have an
        // entry for each socket.
        replies[int(i)] += sockets[i]->readAll();
        // A closed socket counts as answered even if nothing came, so the wait ends when the
        // service drops a connection. What was received has to be checked by the caller.
        all = all && (replies[int(i)].contains(ending) ||
                      sockets[i]->state() == QAbstractSocket::UnconnectedState);
    }
    return all;
}

// The service's peak resident memory so far, from /proc.
qint64 peakMemoryBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            // A line such as "VmHWM:   5120 kB" loses its label, is trimmed to "5120 kB" and split
            // to "5120"; times 1024 that is 5242880 bytes.
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    // Like the failed open above, a missing line gives -1, which no real peak can be.
    return -1;
}

// A log-in request with the digest of `typed`, as sent from behind a proxy for `client`.
QByteArray forwardedLogin(const QString& email, const QString& typed, const QByteArray& client)
{
    const QByteArray query = ServiceClient::encode(
        {{"email", email}, {"password", KerboServerFixture::passwordDigest(typed)}});
    // The header carries a made-up first address and then the client. The service has to take the
    // last entry, the one a proxy in front of it would have added; with the first one, every
    // caller of this helper would count as a single client.
    return "GET /api2/user/login?" + query +
           " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nX-Forwarded-For: 10.9.9.9, " + client +
           "\r\n\r\n";
}

struct Row
{
    QString id;
    qint64 size = 0;
};

// Reads the table through the fixture's SQL access and not through the service, so a test can
// compare what is stored with what was answered.
QList<Row> screenshotRows(const KerboServerFixture& server)
{
    QList<Row> rows;
    for (const QByteArray& line :
         server.query("SELECT id || '|' || size FROM screenshots").split('\n')) {
        // The output ends with a line break, so splitting it leaves an empty last piece that would
        // otherwise become a row without an id.
        if (!line.isEmpty()) {
            rows.append({QString::fromLatin1(line.split('|').value(0)),
                         line.split('|').value(1).toLongLong()});
        }
    }
    return rows;
}

} // namespace

// Tests that need no special limits share m_server; one that sets options, injects faults, or
// stops or kills the service starts a fixture of its own. The shared service remembers failed
// log-ins between tests, so tests that provoke them there use accounts or forwarded addresses of
// their own.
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
    void protocolErrorsAnswered_data();
    void protocolErrorsAnswered();
    void idleUploadBodiesHoldNoMemory();
    void strangersHoldOnlyASmallShare();
    void connectionsAreCappedPerAddress();
    void knownSendersLeaveTheStrangersShare();
    void earlyRefusalClosesTheConnection();
    void refusalFloodIsSummedUpInTheLog();
    void crashLeftoversRemovedAtStart();
    void stalledClientsMakeRoomForAPromptOne();
    void connectionsAreCappedPerNetwork();
    void uploadMemoryStaysWithinTheBudget_data();
    void uploadMemoryStaysWithinTheBudget();
    void repeatedFailedLoginsAreSlowedDown();
    void concurrentWrongLoginsCheckExactlyFive();
    void forwardedClientsAreThrottledApart();
    void strangersCannotLockTheOwnerOut();
    void loginFloodIsChargedToItsSender();
    void pagesAnsweredDuringSignupFlood();
    void signupLimitedPerAddress();
    void signupCanBeTurnedOff();
    void forwardedForBelievedOnlyFromTrustedProxies();
    void signupLimitCountsAnIpv6NetworkAsOne();
    void newPasswordEndsOldSessions();
    void killedDuringUploadsLeavesConsistentData();
    void stopsCleanlyOnSigterm();
    void stopFinishesTheUploadInFlight();
    void failedFolderSyncFailsTheUpload();
    void passwordHashWithoutMemoryIsBusy();
    void loginThatCannotBeCheckedIsTakenBack();
    void pagesAnsweredWhileTheDatabaseStalls();
    void picturesServedWithinTheOpenFileLimit();
    void slowReadersOfALargePictureHoldLittleMemory();
    void lookupsAnsweredDuringACommit();

private:
    void verifyServing();

    KerboServerFixture m_server;
    std::unique_ptr<ServiceClient> m_client;
    // Opened once and used by the upload tests on the shared service. A new password ends an
    // account's sessions, so no test may change Alice's; newPasswordEndsOldSessions makes its own
    // account for that.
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
    // The answer is "0" as long as the shared service has no version folder. A test that added one
    // to m_server would make every later call here fail.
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
    // Builds a complete upload form, so a row can spoil one field and leave the others right. The
    // message then names the check that was meant and not an earlier one.
    const auto body = [&](const QString& session, const QString& stream, const QString& group) {
        return ServiceClient::encode({{"sessionId", session},
                                      {"title", "t"},
                                      {"description", "d"},
                                      {"stream", stream},
                                      {"groupId", group}});
    };
    // Qt Test calls this function after initTestCase, so the session is already open when the rows
    // are made.
    const QString session = m_aliceSession;
    const QString good = QString::fromLatin1(png.toBase64());

    QTest::newRow("made-up session") << body(QString(64, 'b'), good, "0") << kAlice << digest
                                     << "Your session has expired. Please log in again.";
    QTest::newRow("no session") << body({}, good, "0") << kAlice << digest
                                << "Your session has expired. Please log in again.";
    // A live session is not enough by itself: the credentials must come with it, and the next row
    // shows that they must be those of the session's account.
    QTest::newRow("no credentials")
        << body(session, good, "0") << QString() << QString() << "Wrong e-mail or password";
    QTest::newRow("another account's credentials")
        << body(session, good, "0") << kBob << digest << "Wrong e-mail or password";
    QTest::newRow("wrong password digest")
        << body(session, good, "0") << kAlice << KerboServerFixture::passwordDigest("x")
        << "Wrong e-mail or password";
    QTest::newRow("no picture") << body(session, {}, "0") << kAlice << digest
                                << "No picture was sent";
    // Written by hand because an encoder would escape the pluses. Every "A" becomes a bare "+",
    // which the form decoding turns into a space, while "/" and "=" are escaped properly. The
    // spaces are thus the one thing wrong with the text.
    QTest::newRow("plus read as space")
        << ("sessionId=" + session.toLatin1() + "&groupId=0&stream=" +
            png.toBase64().replace('/', "%2F").replace('=', "%3D").replace('A', '+'))
        << kAlice << digest << "The picture is not valid Base64";
    // The decoding is strict: a line break between two otherwise good halves is refused and not
    // skipped.
    QTest::newRow("Base64 with a line break")
        << body(session, good.left(20) + "\n" + good.mid(20), "0") << kAlice << digest
        << "The picture is not valid Base64";
    // Five bytes encode to "YWJjZGU=". Without the "=" seven characters are left, which is no
    // whole number of groups of four.
    QTest::newRow("Base64 without padding")
        << body(session, QString::fromLatin1(QByteArray("abcde").toBase64()).remove('='), "0")
        << kAlice << digest << "The picture is not valid Base64";
    // The Base64 is valid here, so the refusal comes from looking at the decoded bytes.
    QTest::newRow("not a PNG")
        << body(session, QString::fromLatin1(QByteArray("GIF89a not really").toBase64()), "0")
        << kAlice << digest << "The picture is not a valid PNG image";
    // The closing IEND chunk takes 12 bytes, so cutting 20 removes it together with the 8 bytes
    // before it.
    QTest::newRow("PNG cut short")
        << body(session, QString::fromLatin1(png.left(png.size() - 20).toBase64()), "0") << kAlice
        << digest << "The picture is not a valid PNG image";
    QByteArray corrupt = png;
    // XOR with a value other than zero always changes the byte, whatever it was, so the row cannot
    // end up with an intact picture.
    corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x55);
    QTest::newRow("PNG with a damaged byte")
        << body(session, QString::fromLatin1(corrupt.toBase64()), "0") << kAlice << digest
        << "The picture is not a valid PNG image";
    // The claim is 10,000,000,000 pixels, which does not fit in 32 bits; multiplied in 32-bit
    // arithmetic it would come out as 1,410,065,408. The data behind the header is still that of a
    // 4 x 4 picture, so the message must come from the header.
    QTest::newRow("PNG claiming 100000 x 100000 pixels")
        << body(session, QString::fromLatin1(pngClaiming(100000, 100000).toBase64()), "0") << kAlice
        << digest << "The picture is too large";
    // 10000 x 10000 pixels compress to a few hundred KB but would cost a long decode.
    QTest::newRow("PNG claiming 10000 x 10000 pixels")
        << body(session, QString::fromLatin1(pngClaiming(10000, 10000).toBase64()), "0") << kAlice
        << digest << "The picture is too large";
    QTest::newRow("another account's group")
        << body(session, good, QString::number(m_bobGroup)) << kAlice << digest
        << "This group does not belong to your account";
    // The text is the same as for Bob's group, so the reply does not tell whether a group with
    // that id exists.
    QTest::newRow("group that does not exist") << body(session, good, "999999") << kAlice << digest
                                               << "This group does not belong to your account";
    // A lenient conversion would read "1x" as 1; the whole field has to be a number.
    QTest::newRow("group id not a number")
        << body(session, good, "1x") << kAlice << digest << "The group id is not a number";
    QTest::newRow("broken percent escape")
        << QByteArray("sessionId=%zz&stream=abc") << kAlice << digest << "The request is malformed";
    // 501 characters of three UTF-8 bytes each, 1503 bytes in all, while the picture and the group
    // are in order.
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

    // A picture starts on its way to the disk while it is checked: a refused one leaves no
    // file behind, not even a temporary one.
    const QDir pictures(m_server.picturesDir());
    // Compared with the state before the request and not with an empty folder, so files that are
    // already there do not matter.
    const QStringList filesBefore = pictures.entryList(QDir::Files);
    const auto reply = m_client->post("/api2/screenshot", body, user, password);
    // Refusals of the upload address come with status 200, and the text in "message" is what tells
    // the client about them.
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.element("message"), message);
    QVERIFY(reply.element("url").isNull());
    QCOMPARE(pictures.entryList(QDir::Files), filesBefore);
    verifyServing();
}

void TestServerRobustness::oversizedBodyAnsweredWithMessage()
{
    // Over the 64 MiB limit the body is refused from its announced length, before it arrives;
    // the client still gets the text instead of a broken connection.
    QByteArray body = ServiceClient::encode({{"sessionId", m_aliceSession}, {"stream", ""}});
    // The filler alone is 1 MiB above the limit, whatever the fields before it take.
    body += "&stream2=" + QByteArray(65 * 1024 * 1024, 'A');
    const auto reply = m_client->post("/api2/screenshot", body, kAlice,
                                      KerboServerFixture::passwordDigest(kPassword));
    QCOMPARE(reply.element("message"), QStringLiteral("The picture is too large"));
    verifyServing();
}

// The targets aim at the service's database from the downloads and the screenshot addresses,
// written plainly and with escapes. An escaped slash, dot or backslash shows its meaning only
// after decoding, so a check of the undecoded path would miss it.
void TestServerRobustness::pathTraversalRefused_data()
{
    QTest::addColumn<QByteArray>("target");

    QTest::newRow("dot dot") << QByteArray("/downloads/../kerbo.db");
    QTest::newRow("encoded dot dot") << QByteArray("/downloads/%2e%2e/kerbo.db");
    QTest::newRow("encoded slash") << QByteArray("/downloads/versions%2f..%2f..%2fkerbo.db");
    QTest::newRow("deeper dot dot") << QByteArray("/downloads/versions/../../kerbo.db");
    QTest::newRow("absolute inside") << QByteArray("/downloads//etc/passwd");
    QTest::newRow("backslash") << QByteArray("/downloads/..%5ckerbo.db");
    // The escape decodes to a zero byte, at which a C string ends. Code that checks the whole text
    // and opens the shortened one would be looking at two different paths.
    QTest::newRow("nul byte") << QByteArray("/downloads/x%00/../../kerbo.db");
    // The path has no ".." in it. It leads out through the link that pathTraversalRefused puts
    // into the folder, so the real location of the file has to be looked at.
    QTest::newRow("link out of the folder") << QByteArray("/downloads/escape/kerbo.db");
    QTest::newRow("screenshot dot dot") << QByteArray("/s/../kerbo.db");
    QTest::newRow("screenshot encoded") << QByteArray("/s/%2e%2e%2fkerbo.db");
    QTest::newRow("screenshot picture dot dot") << QByteArray("/s/../../kerbo.db.png");
    // The file is in the pictures folder, put there by the test, but no row names it. Being on the
    // disk is not enough to be served.
    QTest::newRow("picture file without row") << QByteArray("/s/orphanorphan.png");
}

void TestServerRobustness::pathTraversalRefused()
{
    QFETCH(QByteArray, target);

    // This runs for each row. From the second row on the link exists already and the call fails,
    // which does no harm because the first link is still in place.
    QFile::link(m_server.dataDir(), m_server.downloadsDir() + "/escape");
    QFile orphan(m_server.picturesDir() + "/orphanorphan.png");
    QVERIFY(orphan.open(QIODevice::WriteOnly));
    orphan.write(TestPictures::png(TestPictures::noise(2, 2, 2)));
    orphan.close();

    // Sent as raw bytes, since a URL class on the way could tidy up the dots and escapes that the
    // row is about.
    const QByteArray reply = ServiceClient::raw(
        m_server.port(), "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QVERIFY2(reply.startsWith("HTTP/1.1 404") || reply.startsWith("HTTP/1.1 400"),
             reply.left(200).constData());
    // A SQLite database file begins with this text, so finding it would mean that the contents of
    // the database were sent. The next check does the same for the orphan picture by the PNG
    // signature.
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
        // The uploads go round the accounts: number 10 belongs to account 2, and each account gets
        // 32 / 8 = 4 of them.
        const int account = i % kAccounts;
        // A seed of its own makes each picture different, so a picture stored under another
        // upload's address shows up in the comparison below.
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
    // The wait runs the event loop, without which the network access manager would send nothing.
    // For one host it works on up to six requests at a time, and the others wait in its queue.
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
    // A set drops duplicates, so 32 entries mean that no two uploads were given the same address.
    QCOMPARE(urls.size(), kAccounts * kPerAccount);
}

void TestServerRobustness::malformedHttpLeavesServiceServing()
{
    // A line that is no request, a header of 40000 characters, an announced length beyond 32 bits,
    // a body shorter than announced and the wrong method for the upload address.
    const QList<QByteArray> requests = {
        "NONSENSE\r\n\r\n",
        "GET / HTTP/1.1\r\nHost: x\r\n" + QByteArray(40000, 'X') + ": y\r\n\r\n",
        "POST /api2/screenshot HTTP/1.1\r\nHost: x\r\nContent-Length: 999999999999\r\n\r\n",
        "POST /signup HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc",
        "GET /api2/screenshot HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
    };
    for (const QByteArray& request : requests) {
        const QByteArray reply = ServiceClient::raw(m_server.port(), request);
        // An empty reply passes as well, because just closing the connection is a fair answer to
        // such input. A reply with status 200 must carry a message, the form in which the API
        // refuses.
        QVERIFY(!reply.startsWith("HTTP/1.1 200") || reply.contains("<message>"));
        verifyServing();
    }
}

void TestServerRobustness::protocolErrorsAnswered_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");

    QTest::newRow("HTTP/1.1 without Host")
        << QByteArray("GET /help HTTP/1.1\r\nConnection: close\r\n\r\n") << QByteArray("400");
    QTest::newRow("two Host headers")
        << QByteArray("GET /help HTTP/1.1\r\nHost: a\r\nHost: b\r\nConnection: close\r\n\r\n")
        << QByteArray("400");
    // When chunked is not the last coding, the end of the body cannot be found, so the request
    // itself is wrong and gets 400.
    QTest::newRow("chunked not last")
        << QByteArray("POST /signup HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked, gzip\r\n"
                      "\r\n5\r\nemail\r\n0\r\n\r\n")
        << QByteArray("400");
    // Here the chunks can be read and the end of the body is clear. What is missing is support for
    // gzip, hence 501 and not 400.
    QTest::newRow("a coding besides chunked")
        << QByteArray("POST /signup HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip, chunked\r\n"
                      "\r\n0\r\n\r\n")
        << QByteArray("501");
    QTest::newRow("malformed chunk size")
        << QByteArray("POST /signup HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "zz\r\nemail\r\n0\r\n\r\n")
        << QByteArray("400");
    // HTTP/1.0 does not require a Host header, and its connections end after the reply unless the
    // client asks otherwise, so the request needs no "Connection: close".
    QTest::newRow("HTTP/1.0 without Host is fine")
        << QByteArray("GET /help HTTP/1.0\r\n\r\n") << QByteArray("200");
    QTest::newRow("absolute target")
        << QByteArray("GET http://x/help HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
        << QByteArray("200");
    // The scheme is in upper case, and the target has a port and an empty query. All of that has
    // to be taken off or accepted before the path is looked up.
    QTest::newRow("absolute target with a query")
        << QByteArray("GET HTTP://x:8642/api2/version? HTTP/1.1\r\nHost: x\r\nConnection: "
                      "close\r\n\r\n")
        << QByteArray("200");
    // A higher minor version still follows the rules of HTTP/1.1 and is served. In the next row
    // the major version differs, and the request is refused with 505.
    QTest::newRow("a later HTTP/1.x is HTTP/1.1")
        << QByteArray("GET /help HTTP/1.2\r\nHost: x\r\nConnection: close\r\n\r\n")
        << QByteArray("200");
    QTest::newRow("another major version")
        << QByteArray("GET /help HTTP/3.0\r\nHost: x\r\nConnection: close\r\n\r\n")
        << QByteArray("505");
}

void TestServerRobustness::protocolErrorsAnswered()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);

    const QByteArray reply = ServiceClient::raw(m_server.port(), request);
    // The status line says HTTP/1.1 whatever version the request named, also for the HTTP/1.0 and
    // HTTP/3.0 rows.
    QVERIFY2(reply.startsWith("HTTP/1.1 " + status), reply.left(200).constData());
    static const QRegularExpression date(
        QStringLiteral("\r\nDate: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d "
                       "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} "
                       "\\d\\d:\\d\\d:\\d\\d GMT\r\n"));
    // The text is cut after the line break that ends the last header line. The pattern needs that
    // break, so a Date header in last place is still found, and the body is not searched.
    QVERIFY2(date.match(QString::fromLatin1(reply.left(reply.indexOf("\r\n\r\n") + 2))).hasMatch(),
             reply.left(300).constData());
    verifyServing();
}

void TestServerRobustness::idleUploadBodiesHoldNoMemory()
{
    // Uploads that announce large bodies and then send nothing hold no memory for them, and a
    // body that does not keep up the minimum rate is dropped after the grace period.
    KerboServerFixture server;
    // Both limits are set low so that the test sees a stalled body being dropped within its 20
    // seconds.
    server.setServeOptions({"--limit", "body-grace=1", "--limit", "min-body-rate=1024"});
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    QVERIFY(!session.isEmpty());

    // One byte below 64 MiB, so the length by itself is no reason to refuse. Memory set aside by
    // announced length would come to about 768 MiB for the twelve connections.
    const QByteArray header = "POST /api2/screenshot HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                              QByteArray::number(64 * 1024 * 1024 - 1) + "\r\n\r\nsessionId=";
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 12; ++i) {
        idle.push_back(openSocket(server.port(), header));
        QVERIFY(idle.back());
    }
    // A real upload has to go through while the twelve unfinished bodies are still around.
    const auto upload =
        client.upload(kAlice, kPassword, session, TestPictures::png(TestPictures::noise(8, 8, 8)));
    QVERIFY2(!upload.element("url").isEmpty(), upload.body.constData());
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(idle.begin(), idle.end(),
                    [](const auto& s) { return s->state() == QAbstractSocket::UnconnectedState; }),
        20000);
    // The sockets could have been closed for another reason; the log shows that it was the minimum
    // rate.
    QVERIFY(server.log().contains("dropped: the body came too slowly"));
}

void TestServerRobustness::strangersHoldOnlyASmallShare()
{
    // A body whose sender is unknown (the picture comes before the session id) may only use a
    // small share of the body memory; a known sender's larger upload still has room.
    KerboServerFixture server;
    // Strangers may use one million bytes of the sixteen. The first body, with three million, is
    // above their share but far below the whole, so the share is what refuses it.
    server.setServeOptions(
        {"--limit", "body-memory=16000000", "--limit", "unauthenticated-body-memory=1000000"});
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);

    // The session id stands behind the picture, so the service has three million bytes to hold
    // before it can know the sender. The credentials in the header do not change that.
    const QByteArray stranger =
        "stream=" + QByteArray(3000000, 'A') + "&sessionId=" + session.toLatin1() + "&groupId=0";
    const auto refused = client.post("/api2/screenshot", stranger, kAlice,
                                     KerboServerFixture::passwordDigest(kPassword));
    QCOMPARE(refused.element("message"),
             QStringLiteral("The service is busy. Please try again in a moment."));
    // Small forms in that order still go through.
    const QByteArray picture = TestPictures::png(TestPictures::noise(32, 32, 4));
    // Built by hand to keep the same unfavourable order of fields. The Base64 is percent-encoded
    // because a bare plus would be read as a space.
    const QByteArray small = "stream=" + QUrl::toPercentEncoding(picture.toBase64()) +
                             "&sessionId=" + session.toLatin1() + "&groupId=0";
    const auto storedLate = client.post("/api2/screenshot", small, kAlice,
                                        KerboServerFixture::passwordDigest(kPassword));
    QVERIFY2(!storedLate.element("url").isEmpty(), storedLate.body.constData());
    // About 5 MB of picture, well over the share.
    const QByteArray large = TestPictures::png(TestPictures::noise(1300, 1000, 6));
    // Guards the premise of the test: if the picture ever compressed below the strangers' share,
    // its upload would prove nothing.
    QVERIFY(large.size() > 3000000);
    const auto stored = client.upload(kAlice, kPassword, session, large);
    QVERIFY2(!stored.element("url").isEmpty(), stored.body.constData());
}

void TestServerRobustness::knownSendersLeaveTheStrangersShare()
{
    // Every upload starts as a stranger's; once its sender is known its memory no longer
    // counts against the strangers' share, so uploads after uploads never fill that share.
    KerboServerFixture server;
    server.setServeOptions({"--limit", "unauthenticated-body-memory=1000000"});
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    const QByteArray picture = TestPictures::png(TestPictures::noise(200, 150, 12));
    // Noise hardly compresses, so a picture is in the order of 100 KB and forty of them add up to
    // several times the share of 1,000,000 bytes. If the memory stayed booked on the strangers, a
    // later upload would be turned away as busy.
    for (int i = 0; i < 40; ++i) {
        const auto stored = client.upload(kAlice, kPassword, session, picture);
        QVERIFY2(!stored.element("url").isEmpty(),
                 qPrintable(QStringLiteral("upload %1: %2").arg(i).arg(stored.body)));
    }
}

void TestServerRobustness::earlyRefusalClosesTheConnection()
{
    // A stranger refused before its body has arrived is told so, and the connection is not
    // kept: the rest of its body would be read as the next request.
    QByteArray body = ServiceClient::encode({{"sessionId", QString(64, 'b')}});
    body += "&stream=" + QByteArray(200000, 'A');
    // The header announces 10,000,000 bytes, but only a little over 200,000 are sent. A reply can
    // therefore come only from a service that decides before the body is complete.
    auto socket =
        openSocket(m_server.port(), "POST /api2/screenshot HTTP/1.1\r\nHost: x\r\nAuthorization: " +
                                        basicCredentials(kAlice) +
                                        "\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                        "Content-Length: 10000000\r\n\r\n" +
                                        body);
    QVERIFY(socket);
    QByteArray reply;
    // The condition is evaluated again and again, and each time it adds what has arrived, so a
    // reply in several pieces is put together here.
    QTRY_VERIFY_WITH_TIMEOUT((reply += socket->readAll()).contains("</response>"), 20000);
    QVERIFY2(reply.contains("Your session has expired"), reply.constData());
    // Cut at the blank line, so the body cannot satisfy the search, and lowered because header
    // names may be written in any case.
    const QByteArray head = reply.left(reply.indexOf("\r\n\r\n")).toLower();
    QVERIFY2(head.contains("\r\nconnection: close"), head.constData());
}

void TestServerRobustness::refusalFloodIsSummedUpInTheLog()
{
    // A flood of refused requests writes one line a second for each kind, and the count of
    // the others, rather than a line for each.
    KerboServerFixture server;
    QVERIFY2(server.start(), qPrintable(server.log()));
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    QVERIFY(socket.waitForConnected(5000));
    constexpr int kRequests = 300;
    QByteArray replies;
    for (int i = 0; i < kRequests; ++i) {
        // All requests go over one connection, which is kept open between them. The flood thus
        // runs into no limit on connections and tests the logging alone.
        socket.write("GET /s/nosuchpicture" + QByteArray::number(i) +
                     " HTTP/1.1\r\nHost: x\r\n\r\n");
    }
    QTRY_VERIFY_WITH_TIMEOUT((replies += socket.readAll()).count("HTTP/1.1 404") == kRequests,
                             60000);
    // The count of the ones held back goes out with the next of their kind after the second.
    const auto summedUp = [&] {
        // Each try sends one more refused request, because the held-back count is written together
        // with a later line of the same kind and not by a timer.
        ServiceClient::raw(server.port(), "GET /s/nosuchpicture HTTP/1.1\r\nHost: x\r\n"
                                          "Connection: close\r\n\r\n");
        return server.log().contains("more like: 404 GET /s/");
    };
    QTRY_VERIFY_WITH_TIMEOUT(summedUp(), 20000);
    const auto written = server.log().count(QStringLiteral("GET /s/nosuchpicture"));
    // A line for each request would be at least 300. At one line a second the bound of 100 leaves
    // room for a slow machine and for the extra requests of the wait above.
    QVERIFY2(written < kRequests / 3, qPrintable(QString::number(written)));
}

void TestServerRobustness::crashLeftoversRemovedAtStart()
{
    // What a crash leaves in the pictures folder (a file being written, a file whose row was
    // never committed) goes at the next start; pictures with rows stay.
    KerboServerFixture server;
    // With PostgreSQL the pictures are otherwise kept in the database. This option puts them into
    // the folder, which is what the test is about.
    if (server.usesPostgres()) {
        server.setServeOptions({"--pictures", "data"});
    }
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    const QByteArray picture = TestPictures::png(TestPictures::noise(20, 20, 13));
    // The URL's path is "/s/" and the id; the last part is the id, and the picture's file is named
    // after it.
    const QString kept = QUrl(client.upload(kAlice, kPassword, session, picture).element("url"))
                             .path()
                             .section('/', -1);
    QVERIFY(!kept.isEmpty());
    server.stop();

    // One name of each kind: a temporary file, and a finished picture that has no row in the
    // database.
    const QStringList leftovers = {QStringLiteral("halfwrittenid1.a1b2c3.tmp"),
                                   QStringLiteral("rownevermade1.png")};
    for (const QString& name : leftovers) {
        QFile file(server.picturesDir() + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture);
        // The data has to reach the file before its time is set. Bytes still in the buffer would
        // be written when the file closes and would make it look new again.
        file.flush();
        // Old enough that no other server sharing the folder can still be writing it.
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                         QFileDevice::FileModificationTime);
    }
    QVERIFY2(server.start(), qPrintable(server.log()));
    QTRY_VERIFY(server.log().contains("removed 2 unfinished picture file(s)"));
    // The exact list is compared, so both leftovers must be gone and the picture that has a row
    // must still be there.
    QCOMPARE(QDir(server.picturesDir()).entryList(QDir::Files),
             QStringList{kept + QStringLiteral(".png")});
    QCOMPARE(ServiceClient(server.baseUrl()).getRaw("/s/" + kept + ".png").body, picture);
}

void TestServerRobustness::connectionsAreCappedPerAddress()
{
    KerboServerFixture server;
    server.setServeOptions({"--limit", "connections-per-address=8"});
    QVERIFY2(server.start(), qPrintable(server.log()));

    // One address holds its share with half a request line each; its next connection is
    // closed at once, while another address is served.
    std::vector<std::unique_ptr<QTcpSocket>> held;
    // Half a request line keeps a connection open without ever becoming a request. Eight of them
    // use up the cap of 127.0.0.2.
    for (int i = 0; i < 8; ++i) {
        held.push_back(openSocket(server.port(), "GET /he", QStringLiteral("127.0.0.2")));
        QVERIFY(held.back());
    }
    const QByteArray version =
        "GET /api2/version? HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    // An empty reply means that the ninth connection was closed without a word.
    QCOMPARE(ServiceClient::raw(server.port(), version, QStringLiteral("127.0.0.2")), QByteArray());
    QVERIFY(ServiceClient::raw(server.port(), version, QStringLiteral("127.0.0.3"))
                .startsWith("HTTP/1.1 200"));

    // Behind a proxy on the loopback, each forwarded client has a share of its own.
    const auto slowSignup = [](const QByteArray& client) {
        // "Expect: 100-continue" makes the service answer as soon as it has read the header. The
        // announced body is never sent, so the connection stays in use.
        return "POST /signup HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: " + client +
               "\r\nContent-Length: 100\r\nExpect: 100-continue\r\n\r\n";
    };
    std::vector<std::unique_ptr<QTcpSocket>> proxied;
    for (int i = 0; i < 8; ++i) {
        proxied.push_back(openSocket(server.port(), slowSignup("203.0.113.9")));
        QVERIFY(proxied.back());
        // The interim answer shows the connection now counts for the forwarded client.
        QByteArray interim;
        // Waiting for the interim answer one connection at a time makes sure that eight are
        // counted for the client before the ninth is tried.
        QTRY_VERIFY((interim += proxied.back()->readAll()).contains("100 Continue"));
    }
    // The service learns the forwarded client only from the header, so this refusal is a real
    // reply with 503 and not a connection closed at the door.
    const QByteArray over = ServiceClient::raw(server.port(), slowSignup("203.0.113.9"));
    QVERIFY2(over.startsWith("HTTP/1.1 503"), over.left(200).constData());
    // The eight held connections also come from 127.0.0.1. If they still counted for the proxy its
    // cap would be used up, so this reply shows that they were moved to the client they were
    // forwarded for.
    QVERIFY(ServiceClient::raw(server.port(), forwardedLogin(kAlice, kPassword, "198.51.100.7"))
                .startsWith("HTTP/1.1 200"));
}

void TestServerRobustness::uploadMemoryStaysWithinTheBudget_data()
{
    QTest::addColumn<bool>("liveSession");
    QTest::addColumn<QString>("message");

    // The session id comes first in the body, so this upload can be refused long before the
    // picture is there. In the next row the whole picture has to be taken in before it is found
    // not to be a PNG.
    QTest::newRow("dead session") << false << "Your session has expired. Please log in again.";
    QTest::newRow("live session") << true << "The picture is not a valid PNG image";
}

void TestServerRobustness::uploadMemoryStaysWithinTheBudget()
{
    QFETCH(bool, liveSession);
    QFETCH(QString, message);

    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const QString session = liveSession ? client.login(kAlice, kPassword) : QString(64, 'b');
    QVERIFY(!session.isEmpty());
    // The log-in's password hash takes its own tens of MiB; only the uploads are measured.
    QFile clear(QStringLiteral("/proc/%1/clear_refs").arg(server.processId()));
    if (clear.open(QIODevice::WriteOnly)) {
        // On Linux, writing 5 to clear_refs sets the recorded peak back to the present size. If
        // the file cannot be opened the test goes on, and the peak then includes the log-in.
        clear.write("5");
    }

    // About 41 MiB of bytes that are not a PNG: 59 MiB of form, under the 64 MiB limit.
    QByteArray picture(41 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(12);
    // The count is in 32-bit words, so it is the size divided by four; 41 MiB divides evenly and
    // no byte stays unset.
    generator.fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
    // Base64 turns 41 MiB into about 54.7 MiB. In random data 2 of 64 characters are "+" or "/",
    // and each grows from one byte to three, which gives about 58.1 MiB.
    const QByteArray body =
        "sessionId=" + session.toLatin1() + "&title=&description=&stream=" +
        picture.toBase64().replace("+", "%2B").replace("/", "%2F").replace("=", "%3D") +
        "&groupId=0";
    // Frees the 41 MiB in the test process, since only the encoded form is needed from here on.
    picture.clear();
    QVERIFY(body.size() > 58 * 1024 * 1024);
    const QByteArray header =
        "POST /api2/screenshot HTTP/1.1\r\nHost: x\r\nAuthorization: " + basicCredentials(kAlice) +
        "\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: " +
        QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";

    // Eight uploads at once, each fed in pieces as its socket drains.
    constexpr qsizetype kPiece = 1 << 20;
    std::vector<std::unique_ptr<QTcpSocket>> uploads;
    // How many bytes of the body have been handed to each socket, which is also where its next
    // piece starts.
    std::vector<qsizetype> sent(8, 0);
    QList<QByteArray> replies(8);
    for (int i = 0; i < 8; ++i) {
        uploads.push_back(openSocket(server.port(), header));
        QVERIFY(uploads.back());
    }
    QDeadlineTimer deadline(120000);
    while (!allAnswered(uploads, replies) && !deadline.hasExpired()) {
        for (std::size_t i = 0; i < uploads.size(); ++i) {
            // A socket gets its next piece when less than 1 MiB is waiting in it, so the eight
            // uploads do not pile up copies of the body here. Once a reply has begun, nothing more
            // is sent on that socket.
            if (sent[i] < body.size() && uploads[i]->bytesToWrite() < kPiece &&
                replies[int(i)].isEmpty()) {
                const QByteArray next = body.mid(sent[i], kPiece);
                uploads[i]->write(next);
                sent[i] += next.size();
            }
        }
        // The sockets send and receive from the event loop. Without this call nothing would drain
        // and the loop would run until its deadline.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    for (const QByteArray& reply : std::as_const(replies)) {
        // If the deadline passed or a connection broke, the message is missing and the failure
        // shows up here.
        QVERIFY2(reply.contains("<message>" + message.toLatin1() + "</message>"),
                 reply.left(300).constData());
    }
    const qint64 peak = peakMemoryBytes(server.processId());
    QVERIFY(peak > 0);
    qInfo("peak resident memory of the service: %lld MiB", peak >> 20);
    // The bound is 662 MiB. Eight forms of 58 MiB are 464 MiB; with a decoded copy of 41 MiB
    // beside each of them it would be 792 MiB and fail.
    QVERIFY2(peak <= (512 + 150) * 1024 * 1024,
             qPrintable(QStringLiteral("peak %1 MiB").arg(peak >> 20)));
}

void TestServerRobustness::stalledClientsMakeRoomForAPromptOne()
{
    // Clients spread over many addresses, each under its own cap, take every connection and
    // send nothing more; a client that sends its request at a normal pace still gets in.
    KerboServerFixture server;
    // Room for 24 connections in all, so the 30 clients below are more than enough to fill the
    // service.
    server.setServeOptions({"--limit", "connections=24", "--limit", "header-timeout=300"});
    QVERIFY2(server.start(), qPrintable(server.log()));
    // More than there is room for: those beyond it are closed at once.
    std::vector<std::unique_ptr<QTcpSocket>> stalled;
    for (int i = 0; i < 30; ++i) {
        if (auto socket = openSocket(server.port(), "GET /help HTTP/1.1\r\nHost: x\r\n",
                                     QStringLiteral("127.0.0.%1").arg(40 + i / 5))) {
            stalled.push_back(std::move(socket));
        }
    }
    // At least as many clients as there are places must have got in, or the service was not full
    // and the rest shows nothing.
    QVERIFY(stalled.size() >= 24);
    const auto answered = [&] {
        return ServiceClient::raw(server.port(), "GET /api2/version? HTTP/1.1\r\nHost: x\r\n"
                                                 "Connection: close\r\n\r\n")
            .startsWith("HTTP/1.1 200");
    };
    // The prompt client may be turned away at first, so it tries again until a stalled connection
    // has been given up for it.
    QTRY_VERIFY_WITH_TIMEOUT(answered(), 60000);
    // The prompt client's request was never the one to go.
    QVERIFY(answered());
    // The log shows that the place came from a connection without progress and not from one that
    // ended by itself.
    QTRY_VERIFY(server.log().contains("closed to make room: it made no progress"));
}

void TestServerRobustness::connectionsAreCappedPerNetwork()
{
    // One network (an IPv4 /24) holds no more connections than its cap, however many of its
    // addresses it uses.
    KerboServerFixture server;
    server.setServeOptions({"--limit", "connections-per-network=8"});
    QVERIFY2(server.start(), qPrintable(server.log()));
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < 12; ++i) {
        sockets.push_back(openSocket(server.port(), {}, QStringLiteral("127.0.3.%1").arg(1 + i)));
        QVERIFY(sockets.back());
    }
    const auto closed = [&] {
        return std::count_if(sockets.begin(), sockets.end(), [](const auto& s) {
            // A wait of zero milliseconds lets the socket notice that the other side has closed;
            // its state would otherwise still say connected.
            s->waitForReadyRead(0);
            return s->state() == QAbstractSocket::UnconnectedState;
        });
    };
    // Exactly 12 - 8 = 4 must be closed. More would mean that connections within the cap were
    // dropped too.
    QTRY_COMPARE_WITH_TIMEOUT(closed(), 4, 20000);
    // Another network is not held up by it.
    QCOMPARE(ServiceClient::raw(server.port(),
                                "GET /api2/version? HTTP/1.1\r\nHost: x\r\nConnection: "
                                "close\r\n\r\n",
                                QStringLiteral("127.0.4.1"))
                 .left(12),
             QByteArray("HTTP/1.1 200"));
}

void TestServerRobustness::repeatedFailedLoginsAreSlowedDown()
{
    // The account is used nowhere else, because its failed attempts stay on record in the shared
    // service.
    const QString email = QStringLiteral("guessed@example.com");
    QVERIFY(m_server.addUser(email, kPassword));
    for (int i = 0; i < 5; ++i) {
        // Digests of "0" to "4": five different wrong passwords, each of which is really checked
        // and gets the usual refusal.
        QCOMPARE(m_client
                     ->get("/api2/user/login",
                           {{"email", email},
                            {"password", KerboServerFixture::passwordDigest(QString::number(i))}})
                     .element("message"),
                 QStringLiteral("Wrong e-mail or password"));
    }
    // Five wrong digests are checked, the sixth attempt waits; even the right password waits
    // its turn now, so guessing gains nothing.
    for (const QString& typed : {QStringLiteral("again"), kPassword}) {
        const auto blocked = m_client->get(
            "/api2/user/login",
            {{"email", email}, {"password", KerboServerFixture::passwordDigest(typed)}});
        // One text for a wrong and a right password, so the reply does not tell a guesser that the
        // right one was found.
        QVERIFY2(blocked.element("message").startsWith("Too many failed log-ins"), blocked.body);
        QVERIFY(blocked.element("login").isNull());
    }
    // Other accounts are not held up by it.
    QVERIFY(!m_client->login(kBob, kPassword).isEmpty());
}

void TestServerRobustness::concurrentWrongLoginsCheckExactlyFive()
{
    // However many attempts arrive at once, an account's first five are checked and the rest
    // wait, because each attempt counts as soon as it is let in.
    const QString email = QStringLiteral("burst@example.com");
    QVERIFY(m_server.addUser(email, kPassword));
    std::vector<std::unique_ptr<QTcpSocket>> burst;
    QList<QByteArray> replies(48);
    for (int i = 0; i < 48; ++i) {
        // Each socket has sent its request before the next is opened, and no reply is awaited in
        // between, so many attempts are open in the service together.
        burst.push_back(
            openSocket(m_server.port(), forwardedLogin(email, QString::number(i), "192.0.2.48")));
        QVERIFY(burst.back());
    }
    QTRY_VERIFY_WITH_TIMEOUT(allAnswered(burst, replies), 60000);
    int checked = 0;
    int waiting = 0;
    for (const QByteArray& reply : std::as_const(replies)) {
        checked += reply.contains("Wrong e-mail or password") ? 1 : 0;
        waiting += reply.contains("Too many failed log-ins") ? 1 : 0;
    }
    // The two counts add up to 48, so every attempt got one of the two answers: none was dropped
    // and none was told that the service is busy.
    QCOMPARE(checked, 5);
    QCOMPARE(waiting, 43);
}

void TestServerRobustness::forwardedClientsAreThrottledApart()
{
    const auto login = [&](const QString& email, const QString& typed, const QByteArray& client) {
        return ServiceClient::raw(m_server.port(), forwardedLogin(email, typed, client));
    };
    // One guesser behind the proxy tries many accounts: twenty are checked.
    for (int i = 0; i < 20; ++i) {
        // Each guess goes to a different account, so none comes near its own limit of five. What
        // fills up is the count of the address, and it fills with e-mails that have no account.
        QVERIFY(login(QStringLiteral("victim%1@example.com").arg(i), "guess", "203.0.113.5")
                    .contains("Wrong e-mail or password"));
    }
    // The password is right and Alice's account has no failures from this address, so the refusal
    // is due to the address alone.
    QVERIFY(login(kAlice, kPassword, "203.0.113.5").contains("Too many failed log-ins"));
    // Everyone else behind the same proxy still gets in.
    QVERIFY(login(kAlice, kPassword, "198.51.100.7").contains("<login>"));
    // The log names the client, not only the proxy.
    QTRY_VERIFY(m_server.log().contains("198.51.100.7 (via 127.0.0.1) GET /api2/user/login 200"));
}

void TestServerRobustness::strangersCannotLockTheOwnerOut()
{
    // A stranger's wrong guesses slow the stranger down, not the account's owner elsewhere.
    const QString email = QStringLiteral("owned@example.com");
    QVERIFY(m_server.addUser(email, kPassword));
    QByteArray last;
    // Eight guesses go past the five that are checked, so the last reply is already the one that
    // asks to wait.
    for (int i = 0; i < 8; ++i) {
        last = ServiceClient::raw(m_server.port(),
                                  forwardedLogin(email, QString::number(i), "203.0.113.66"));
    }
    QVERIFY2(last.contains("Too many failed log-ins"), last.constData());
    // The same account with the right password from another address gets in at once. The wait
    // therefore cannot hang on the account alone.
    QVERIFY(ServiceClient::raw(m_server.port(), forwardedLogin(email, kPassword, "198.51.100.20"))
                .contains("<login>"));
}

void TestServerRobustness::loginFloodIsChargedToItsSender()
{
    // Attempts turned away as busy still count against their address: a flood from one
    // address soon waits, and leaves the password checks to everyone else.
    KerboServerFixture server;
    // One hash at a time and two waiting, so most of the 48 attempts find no place. That makes
    // attempts turned away as busy plentiful, and whether they count is the question here.
    server.setServeOptions({"--limit", "hash-threads=1", "--limit", "hash-queue=2"});
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    QList<QByteArray> replies(48);
    for (int i = 0; i < 48; ++i) {
        // A different e-mail each time and one address for all, so the limit of an account plays
        // no part.
        flood.push_back(
            openSocket(server.port(), forwardedLogin(QStringLiteral("flood%1@example.com").arg(i),
                                                     "guess", "192.0.2.77")));
        QVERIFY(flood.back());
    }
    QTRY_VERIFY_WITH_TIMEOUT(allAnswered(flood, replies), 60000);
    const auto waiting = std::count_if(replies.begin(), replies.end(), [](const QByteArray& r) {
        return r.contains("Too many failed log-ins");
    });
    // Twenty attempts of an address are let in, to be checked or told that the service is busy.
    // The other 28 at least must be told to wait.
    QVERIFY2(waiting >= 48 - 20, qPrintable(QString::number(waiting)));
    // Alice comes from elsewhere and gets her password checked, so the flood does not hold the
    // only hashing thread for good.
    QVERIFY(ServiceClient::raw(server.port(), forwardedLogin(kAlice, kPassword, "198.51.100.30"))
                .contains("<login>"));
}

void TestServerRobustness::pagesAnsweredDuringSignupFlood()
{
    // Password hashes run on threads of their own: while a flood of sign-ups keeps the one
    // hashing thread busy, pages are answered at once, and what does not fit the queue is
    // told the service is busy.
    KerboServerFixture server;
    server.setServeOptions({"--limit", "hash-threads=1", "--limit", "hash-queue=16"});
    QVERIFY2(server.start(), qPrintable(server.log()));
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    QList<QByteArray> replies(48);
    for (int i = 0; i < 48; ++i) {
        const QByteArray form =
            ServiceClient::encode({{"email", QStringLiteral("flood%1@example.com").arg(i)},
                                   {"password", kPassword},
                                   {"password2", kPassword}});
        flood.push_back(
            openSocket(server.port(), "POST /signup HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                      "X-Forwarded-For: 198.51.100." +
                                          QByteArray::number(i) +
                                          "\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                          "Content-Length: " +
                                          QByteArray::number(form.size()) + "\r\n\r\n" + form));
        QVERIFY(flood.back());
    }
    const auto welcomed = [&] {
        // Called to read what has arrived; its result does not matter here. The replies are pages,
        // hence the ending "</html>".
        allAnswered(flood, replies, "</html>");
        return std::count_if(replies.begin(), replies.end(),
                             [](const QByteArray& r) { return r.contains("<h1>Welcome</h1>"); });
    };
    // The first welcome shows that the hashing has begun, so the page asked for next falls into
    // the flood and not before it.
    QTRY_VERIFY_WITH_TIMEOUT(welcomed() >= 1, 60000);
    QCOMPARE(ServiceClient::raw(server.port(),
                                "GET /help HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                 .left(12),
             QByteArray("HTTP/1.1 200"));
    // How many sign-ups were through when the page came back. The last check compares this with
    // the final number.
    const auto welcomedBeforePage = welcomed();

    QTRY_VERIFY_WITH_TIMEOUT(allAnswered(flood, replies, "</html>"), 120000);
    const auto busy = std::count_if(replies.begin(), replies.end(), [](const QByteArray& r) {
        return r.startsWith("HTTP/1.1 503") && r.contains("The service is busy");
    });
    QVERIFY(busy >= 1);
    // Each of the 48 forms ends in one of two ways, an account or a busy reply. A dropped
    // connection or another error would leave the sum short.
    QCOMPARE(welcomed() + busy, 48);
    // One hash running and sixteen in the queue make 17, so at least 31 of the forms have to be
    // told that the service is busy.
    QVERIFY(welcomed() <= 17);
    // Had the page queued behind the hashes, every sign-up the queue took would have been
    // answered before it. Against the whole queue, not a fixed count, so a busy machine that
    // is slow to send the page request cannot fail it.
    QVERIFY2(welcomedBeforePage < welcomed(), "the page waited for the sign-ups");
}

void TestServerRobustness::signupLimitedPerAddress()
{
    KerboServerFixture server;
    server.setServeOptions({"--limit", "signups-per-address=2"});
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const auto signup = [&](int i) {
        return client.post(
            "/signup", ServiceClient::encode({{"email", QStringLiteral("s%1@example.com").arg(i)},
                                              {"password", kPassword},
                                              {"password2", kPassword}}));
    };
    // The first two sign-ups use up the limit. The third is a complete and correct form, so the
    // 429 can come only from the count.
    QVERIFY(signup(1).body.contains("<h1>Welcome</h1>"));
    QVERIFY(signup(2).body.contains("<h1>Welcome</h1>"));
    const auto third = signup(3);
    QCOMPARE(third.status, 429);
    QVERIFY(third.body.contains("Too many accounts were made from your address."));
    // The refused form must not have made an account, while the one before it, which was accepted,
    // can log in.
    QVERIFY(client.login(QStringLiteral("s3@example.com"), kPassword).isEmpty());
    QVERIFY(!client.login(QStringLiteral("s2@example.com"), kPassword).isEmpty());
}

namespace {

// A sign-up form as a proxy at `from` sends it for `client` (no X-Forwarded-For when empty).
QByteArray signupFrom(quint16 port, const QString& from, const QByteArray& client, int n)
{
    // The number makes the e-mail new for each call, so a sign-up is not refused because its
    // account exists and the limits are what the tests see.
    const QByteArray form =
        ServiceClient::encode({{"email", QStringLiteral("net%1@example.com").arg(n)},
                               {"password", kPassword},
                               {"password2", kPassword}});
    return ServiceClient::raw(
        port,
        "POST /signup HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" +
            (client.isEmpty() ? QByteArray() : "X-Forwarded-For: " + client + "\r\n") +
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
            QByteArray::number(form.size()) + "\r\n\r\n" + form,
        from);
}

} // namespace

void TestServerRobustness::forwardedForBelievedOnlyFromTrustedProxies()
{
    // The forwarded client counts only from a trusted proxy: from anywhere else the header
    // is ignored and the connection's own address counts.
    KerboServerFixture server;
    server.setServeOptions({"--trusted-proxy", "127.0.0.2", "--limit", "signups-per-address=1"});
    QVERIFY2(server.start(), qPrintable(server.log()));
    const auto welcomed = [](const QByteArray& reply) {
        return reply.contains("<h1>Welcome</h1>");
    };
    int n = 0;
    QVERIFY(welcomed(signupFrom(server.port(), "127.0.0.2", "192.0.2.1", ++n)));
    QVERIFY(welcomed(signupFrom(server.port(), "127.0.0.2", "192.0.2.2", ++n)));
    QVERIFY(!welcomed(signupFrom(server.port(), "127.0.0.2", "192.0.2.1", ++n)));
    QVERIFY(welcomed(signupFrom(server.port(), "127.0.0.1", "192.0.2.3", ++n)));
    // An untrusted sender cannot pick the address it is counted under.
    QVERIFY(welcomed(signupFrom(server.port(), "127.0.0.3", "192.0.2.4", ++n)));
    QVERIFY(!welcomed(signupFrom(server.port(), "127.0.0.3", "192.0.2.5", ++n)));
    QVERIFY(!welcomed(signupFrom(server.port(), "127.0.0.3", {}, ++n)));
}

void TestServerRobustness::signupLimitCountsAnIpv6NetworkAsOne()
{
    // One IPv6 network (a /64) is one address for the per-address limits.
    KerboServerFixture server;
    server.setServeOptions({"--limit", "signups-per-address=2"});
    QVERIFY2(server.start(), qPrintable(server.log()));
    const auto welcomed = [&](const QByteArray& client, int n) {
        return signupFrom(server.port(), "127.0.0.1", client, n).contains("<h1>Welcome</h1>");
    };
    // The first four groups, 2001:db8:1:2, are the /64 network. The first two addresses use its
    // limit of two, and the third, the very last address of the network, is refused.
    QVERIFY(welcomed("2001:db8:1:2::1", 1));
    QVERIFY(welcomed("2001:db8:1:2::2", 2));
    QVERIFY(!welcomed("2001:db8:1:2:ffff:ffff:ffff:ffff", 3));
    // The fourth group is 3 and not 2, so this is the neighbouring network with a count of its
    // own.
    QVERIFY(welcomed("2001:db8:1:3::1", 4));
}

void TestServerRobustness::signupCanBeTurnedOff()
{
    KerboServerFixture server;
    server.setServeOptions({"--no-signup"});
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const auto page = client.get("/signup");
    QCOMPARE(page.status, 404);
    QVERIFY(page.body.contains("made by its administrator"));
    // Hiding the form would not be enough: a client can post without having seen the page, so the
    // post is refused as well and leaves no account.
    const auto posted = client.post("/signup", ServiceClient::encode({{"email", "off@example.com"},
                                                                      {"password", kPassword},
                                                                      {"password2", kPassword}}));
    QCOMPARE(posted.status, 404);
    QVERIFY(client.login(QStringLiteral("off@example.com"), kPassword).isEmpty());
}

void TestServerRobustness::newPasswordEndsOldSessions()
{
    const QString email = QStringLiteral("changer@example.com");
    QVERIFY(m_server.addUser(email, "old password", 1));
    const QString session = m_client->login(email, "old password");
    QVERIFY(!session.isEmpty());
    QVERIFY(m_server.setPassword(email, "new password"));
    // The request repeats the old session with the old digest. The answer speaks of the session
    // and not of the password, so the session itself has ended.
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
    // The manager sends up to six of these at a time and queues the others, so when the first four
    // are done there is still plenty on its way for the kill to interrupt.
    for (int i = 0; i < 48; ++i) {
        replies << network.post(request, body);
    }
    // Killed once some uploads are through and others are still on their way.
    QTRY_VERIFY_WITH_TIMEOUT(std::count_if(replies.begin(), replies.end(),
                                           [](QNetworkReply* r) { return r->isFinished(); }) >= 4,
                             60000);
    server.kill();
    // With the service gone, the open requests fail and the queued ones cannot connect, so every
    // reply comes to an end, though many with an error.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(replies.begin(), replies.end(),
                                         [](QNetworkReply* r) { return r->isFinished(); }),
                             60000);
    QStringList answered;
    for (QNetworkReply* reply : replies) {
        ServiceClient::Reply r;
        r.body = reply->readAll();
        // A reply that was cut off has no complete "url" element and is passed over. The ids
        // collected here are the uploads whose success was reported.
        if (!r.element("url").isEmpty()) {
            answered << QUrl(r.element("url")).path().section('/', -1);
        }
        reply->deleteLater();
    }
    // Without at least one reported upload the comparisons below would hold for an empty list and
    // show nothing.
    QVERIFY(!answered.isEmpty());

    QVERIFY2(server.start(), qPrintable(server.log()));
    // The check is a SQLite command; it gives the single word "ok" when the database file is
    // sound.
    if (!server.usesPostgres()) {
        QCOMPARE(server.query("PRAGMA integrity_check").trimmed(), QByteArray("ok"));
    }

    const QList<Row> rows = screenshotRows(server);
    QStringList stored;
    ServiceClient after(server.baseUrl());
    for (const Row& row : rows) {
        stored << row.id;
        // All uploads carried the same picture, so each row must have its full size and the stored
        // bytes must equal it.
        QCOMPARE(row.size, qint64(picture.size()));
        // With PostgreSQL the pictures lie in the database and there is no file to open, so the
        // picture is fetched through the service.
        if (server.usesPostgres()) {
            QCOMPARE(after.getRaw("/s/" + row.id + ".png").body, picture);
            continue;
        }
        QFile file(server.picturesDir() + "/" + row.id + ".png");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), picture);
    }
    // Every upload that was answered survived; nothing else is left in the folder.
    for (const QString& id : std::as_const(answered)) {
        // The comparison goes one way on purpose. An upload may have been committed when the kill
        // took its reply, so a row without a reported URL is allowed, but a reported URL without a
        // row is not.
        QVERIFY(stored.contains(id));
    }
    if (server.usesPostgres()) {
        // No piece of a picture outlives its row, and none is missing.
        QCOMPARE(server
                     .query("SELECT count(*) FROM screenshots s WHERE size <> (SELECT "
                            "coalesce(sum(length(data)), 0) FROM picture_chunks WHERE "
                            "screenshot_id = s.id)")
                     .trimmed(),
                 QByteArray("0"));
    } else {
        // Each row was matched to its file above, so equal numbers mean that no file without a row
        // and no temporary file is left.
        QCOMPARE(QDir(server.picturesDir()).entryList(QDir::Files).size(), rows.size());
    }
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
    // An exit code of 0 and the line in the log show that the service ended by itself and was not
    // cut off.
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
    // The length covers the whole body, but the header goes out alone. "Expect" makes the service
    // report that it has read it, which gives the test a known moment to go on from.
    socket.write(
        "POST /api2/screenshot HTTP/1.1\r\nHost: x\r\nAuthorization: " + basicCredentials(kAlice) +
        "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
        QByteArray::number(body.size()) + "\r\nExpect: 100-continue\r\n\r\n");
    // The answer to "Expect" shows the service has the header: the request is in flight.
    QByteArray reply;
    QTRY_VERIFY_WITH_TIMEOUT((reply += socket.readAll()).contains("100 Continue"), 10000);
    // Half of the body now and half after the stop signal, so the upload is certain to be
    // unfinished when the service is told to stop.
    socket.write(body.left(body.size() / 2));
    QVERIFY(socket.waitForBytesWritten(5000));
    // The stop signal arrives while the body is still on its way.
    server.terminate();
    // The service must still be running 300 ms after the signal. An early exit would cut the
    // upload off.
    QVERIFY(!server.waitForExit(300));
    socket.write(body.mid(body.size() / 2));
    QTRY_VERIFY_WITH_TIMEOUT((reply += socket.readAll()).contains("</response>"), 20000);
    QVERIFY2(reply.contains("<url>"), reply.constData());
    // The exit is awaited only after the reply has arrived, so both promises are checked: the
    // upload is finished, and the service then stops without another signal.
    QVERIFY(server.waitForExit(30000));
    QCOMPARE(server.exitCode(), 0);
}

void TestServerRobustness::failedFolderSyncFailsTheUpload()
{
    // Until the pictures folder is synced, a crash may lose a new file's name: an upload whose
    // sync fails is not stored, and says so.
    KerboServerFixture server;
    // Fault injection is switched on before the start; the single faults are then turned on and
    // off while the service runs.
    server.setFaults(true);
    if (server.usesPostgres()) {
        server.setServeOptions({"--pictures", "data"});
    }
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    QVERIFY(!session.isEmpty());
    const QByteArray picture = TestPictures::png(TestPictures::noise(40, 30, 4));

    server.setFault("fail-folder-sync", true);
    const auto refused = client.upload(kAlice, kPassword, session, picture);
    QCOMPARE(refused.element("message"),
             QStringLiteral("The picture could not be stored. Please try again."));
    // Neither a row nor a file may be left. A row alone would point to a picture that a crash
    // could lose, and a file alone would be a leftover.
    QCOMPARE(server.query("SELECT count(*) FROM screenshots").trimmed(), QByteArray("0"));
    QVERIFY(QDir(server.picturesDir()).entryList(QDir::Files).isEmpty());
    QVERIFY(server.log().contains("cannot make the new pictures' names durable"));

    server.setFault("fail-folder-sync", false);
    // The same picture and session work once syncing does, so the failure left nothing behind that
    // stands in the way.
    const auto stored = client.upload(kAlice, kPassword, session, picture);
    QVERIFY2(!stored.element("url").isEmpty(), stored.body.constData());
}

void TestServerRobustness::passwordHashWithoutMemoryIsBusy()
{
    // A check that could not run says nothing about the password: busy, and not counted
    // towards the wait of wrong log-ins.
    KerboServerFixture server;
    server.setFaults(true);
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    server.setFault("fail-large-alloc", true);
    // Odd rounds send the right password and even ones a wrong one, and all get the same answer
    // because neither can be checked. Eight rounds are more than the five failures that make an
    // account wait, so the log-in at the end would be refused if they counted.
    for (int i = 0; i < 8; ++i) {
        const auto reply = client.get(
            "/api2/user/login",
            {{"email", kAlice},
             {"password", KerboServerFixture::passwordDigest(i % 2 ? kPassword : "wrong")}});
        QCOMPARE(reply.element("message"),
                 QStringLiteral("The service is busy. Please try again in a moment."));
    }
    server.setFault("fail-large-alloc", false);
    QVERIFY2(!client.login(kAlice, kPassword).isEmpty(), qPrintable(server.log()));
}

void TestServerRobustness::loginThatCannotBeCheckedIsTakenBack()
{
    // Attempts the store could not answer end as cancelled: afterwards the owner gets in.
    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    // With the table under another name every look-up of an account fails, while the database
    // itself still answers. The table gets its name back before the last log-in.
    server.query("ALTER TABLE accounts RENAME TO accounts_away");
    // Again more than five attempts: had each been kept as a failure, the right password at the
    // end would have to wait.
    for (int i = 0; i < 8; ++i) {
        const auto reply = client.get(
            "/api2/user/login",
            {{"email", kAlice}, {"password", KerboServerFixture::passwordDigest("wrong")}});
        QCOMPARE(reply.element("message"),
                 QStringLiteral("The service could not complete the request"));
    }
    // A request that fails this way leaves its cause in the log.
    const auto signup = client.post("/signup", ServiceClient::encode({{"email", "new@example.com"},
                                                                      {"password", kPassword},
                                                                      {"password2", kPassword}}));
    // The sign-up page is meant for browsers and reports the failure by its status, while the API
    // reply above carries a text.
    QCOMPARE(signup.status, 500);
    QTRY_VERIFY2(server.log().contains("error in a password check:"), qPrintable(server.log()));
    server.query("ALTER TABLE accounts_away RENAME TO accounts");
    QVERIFY2(!client.login(kAlice, kPassword).isEmpty(), qPrintable(server.log()));
}

void TestServerRobustness::pagesAnsweredWhileTheDatabaseStalls()
{
    // While the database answers nothing, requests that need it wait; all others are
    // answered, whichever connection thread they land on.
    KerboServerFixture server;
    if (!server.usesPostgres()) {
        QSKIP("SQLite's readers never wait for a writer");
    }
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    const auto upload = client.upload(kAlice, kPassword, session,
                                      TestPictures::png(TestPictures::noise(20, 20, 6)));
    const QString page = QUrl(upload.element("url")).path();
    QVERIFY(!page.isEmpty());

    auto stall = server.sqlSession();
    QVERIFY(stall);
    // This lock conflicts with every other one, plain reads included, and lasts until the
    // transaction ends. The statement leaves the transaction open, so page views of screenshots
    // wait from here on.
    stall->write("BEGIN; LOCK TABLE screenshots IN ACCESS EXCLUSIVE MODE;\n");
    // Writing hands the text to another process and says nothing about when it runs. The test goes
    // on only when the database itself lists the lock as granted.
    QTRY_COMPARE_WITH_TIMEOUT(server
                                  .query("SELECT count(*) FROM pg_locks WHERE granted AND "
                                         "relation = 'screenshots'::regclass AND "
                                         "mode = 'AccessExclusiveLock'")
                                  .trimmed(),
                              QByteArray("1"), 20000);

    // More waiting page views than the service has threads of any kind.
    const int waiting = 4 * std::max(2, QThread::idealThreadCount());
    std::vector<std::unique_ptr<QTcpSocket>> views;
    for (int i = 0; i < waiting; ++i) {
        // i / 32 moves on to the next loopback address after 32 connections, so the number held by
        // one address stays bounded on machines with many processors.
        views.push_back(openSocket(server.port(),
                                   "GET " + page.toLatin1() +
                                       " HTTP/1.1\r\nHost: x\r\nConnection: "
                                       "close\r\n\r\n",
                                   QStringLiteral("127.0.0.%1").arg(10 + i / 32)));
        QVERIFY(views.back());
    }
    std::vector<std::unique_ptr<QTcpSocket>> others;
    QList<QByteArray> otherReplies(2 * waiting);
    // Twice as many requests that need no database as there are waiting views, so a thread blocked
    // by a view would leave some of these unanswered.
    for (int i = 0; i < 2 * waiting; ++i) {
        others.push_back(openSocket(server.port(),
                                    "GET /help HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
                                    QStringLiteral("127.0.0.%1").arg(100 + i / 32)));
        QVERIFY(others.back());
    }
    QTRY_VERIFY_WITH_TIMEOUT(allAnswered(others, otherReplies, "</html>"), 20000);
    for (const QByteArray& reply : std::as_const(otherReplies)) {
        QVERIFY2(reply.startsWith("HTTP/1.1 200"), reply.left(100).constData());
    }

    // Ends the transaction and with it the lock. Closing the input lets the SQL session finish,
    // which the next line waits for.
    stall->write("ROLLBACK;\n");
    stall->closeWriteChannel();
    QVERIFY(stall->waitForFinished(20000));
    QList<QByteArray> viewReplies(waiting);
    QTRY_VERIFY_WITH_TIMEOUT(allAnswered(views, viewReplies, "</html>"), 60000);
    for (const QByteArray& reply : std::as_const(viewReplies)) {
        // A view that waited gets its page or is told that the service is busy. It may not be told
        // that the screenshot does not exist.
        QVERIFY2(reply.startsWith("HTTP/1.1 200") || reply.startsWith("HTTP/1.1 503"),
                 reply.left(100).constData());
    }
}

void TestServerRobustness::picturesServedWithinTheOpenFileLimit()
{
    // Under the usual limit of 1024 open files, more clients than that leaves room for are
    // turned away at the door, and a picture that exists is never answered "not found".
    KerboServerFixture server;
    server.setOpenFileLimit(1024);
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    // Larger than the socket buffers take at once, so each reply holds its file open.
    const QByteArray picture = TestPictures::png(TestPictures::noise(2400, 1600, 8));
    const auto upload = client.upload(kAlice, kPassword, session, picture);
    const QString path = QUrl(upload.element("url")).path() + ".png";
    QVERIFY2(path.size() > 5, upload.body.constData());

    // A reply in progress needs a descriptor for the connection and one for the file: 600 clients
    // would take 1200, more than the 1024 allowed.
    constexpr int kClients = 600;
    std::vector<std::unique_ptr<QTcpSocket>> readers;
    for (int i = 0; i < kClients; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        // A small buffer here and a small one in the system below keep the client from taking the
        // picture quickly, so the reply stays unfinished.
        socket->setReadBufferSize(4096);
        // Under the cap of connections from one address.
        QVERIFY(socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(20 + i / 50))));
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        socket->connectToHost(QStringLiteral("127.0.0.1"), server.port());
        readers.push_back(std::move(socket));
    }
    // The requests are sent only after all the connections have been started, so the clients are
    // there together and not one after the other.
    for (auto& socket : readers) {
        QVERIFY(socket->waitForConnected(5000));
        socket->write("GET " + path.toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n");
    }
    // Each gets its status line, or is closed at once.
    QList<QByteArray> heads(kClients);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            bool all = true;
            for (int i = 0; i < kClients; ++i) {
                // Reads no more than is missing to 4096 bytes. Once a head is full the call asks
                // for zero bytes, and the rest of the picture stays unread.
                heads[i] += readers[std::size_t(i)]->read(4096 - heads[i].size());
                // "HTTP/1.1 200" has twelve characters, so twelve bytes are enough to see the
                // status.
                all = all && (heads[i].size() >= 12 || readers[std::size_t(i)]->state() ==
                                                           QAbstractSocket::UnconnectedState);
            }
            return all;
        }(),
        60000);
    int served = 0;
    for (const QByteArray& head : std::as_const(heads)) {
        // An empty head is a client that was closed at the door. A 404 is not accepted, since the
        // picture exists.
        QVERIFY2(head.isEmpty() || head.startsWith("HTTP/1.1 200") ||
                     head.startsWith("HTTP/1.1 503"),
                 head.left(40).constData());
        served += head.startsWith("HTTP/1.1 200") ? 1 : 0;
    }
    QVERIFY(served > 0);
    // Closes all the connections, so the last request meets a service with descriptors to spare
    // and must get the whole picture.
    readers.clear();
    QCOMPARE(client.getRaw(path).body, picture);
}

void TestServerRobustness::slowReadersOfALargePictureHoldLittleMemory()
{
    // Readers that take a large picture slowly hold one piece of it each, not the whole.
    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    const QByteArray picture = TestPictures::png(TestPictures::noise(2900, 2400, 9));
    // Above 20 MB, 32 readers with a whole copy each would take more than 640 MB, far over the
    // bound checked at the end.
    QVERIFY(picture.size() > 20 * 1000 * 1000);
    const auto upload = client.upload(kAlice, kPassword, session, picture);
    const QString path = QUrl(upload.element("url")).path() + ".png";
    QVERIFY2(path.size() > 5, upload.body.constData());
    // The recorded peak can only grow, so it is read after the upload. What is added from here on
    // comes from the readers.
    const qint64 before = peakMemoryBytes(server.processId());

    constexpr int kReaders = 32;
    std::vector<std::unique_ptr<QTcpSocket>> readers;
    QList<QByteArray> heads(kReaders);
    for (int i = 0; i < kReaders; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->setReadBufferSize(4096);
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        socket->connectToHost(QStringLiteral("127.0.0.1"), server.port());
        QVERIFY(socket->waitForConnected(5000));
        socket->write("GET " + path.toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n");
        readers.push_back(std::move(socket));
    }
    // Every reader has its status line and the first bytes of the picture, and takes no more.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            bool all = true;
            for (int i = 0; i < kReaders; ++i) {
                heads[i] += readers[std::size_t(i)]->read(4096 - heads[i].size());
                // Waits for the PNG signature and not just for the status line, so the service has
                // begun to send the picture itself to every reader when the memory is measured.
                all = all && heads[i].contains("\x89PNG");
            }
            return all;
        }(),
        60000);
    for (const QByteArray& head : std::as_const(heads)) {
        QVERIFY2(head.startsWith("HTTP/1.1 200"), head.left(40).constData());
    }
    const qint64 peak = peakMemoryBytes(server.processId());
    qInfo("peak resident memory: %lld MiB before the readers, %lld MiB with them", before >> 20,
          peak >> 20);
    // 128 MiB shared by 32 readers is 4 MiB for each, a fraction of the picture's size.
    QVERIFY2(peak - before < 128 * 1024 * 1024,
             qPrintable(QStringLiteral("the readers took %1 MiB").arg((peak - before) >> 20)));

    // A reader that takes it all gets it whole.
    readers.clear();
    QCOMPARE(client.getRaw(path).body, picture);
}

void TestServerRobustness::lookupsAnsweredDuringACommit()
{
    // While an upload's commit waits for a slow disk, pages and session checks are answered:
    // they read the last commit through a connection of their own.
    KerboServerFixture server;
    if (server.usesPostgres()) {
        QSKIP("each PostgreSQL connection reads on its own");
    }
    server.setFaults(true);
    QVERIFY(server.addUser(kAlice, kPassword, 1));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    const QByteArray picture = TestPictures::png(TestPictures::noise(30, 20, 3));
    const QString page =
        QUrl(client.upload(kAlice, kPassword, session, picture).element("url")).path();
    QVERIFY(!page.isEmpty());

    // Set only after the first upload, whose page is read further down; that upload has to be
    // committed normally.
    server.setFault("hold-database-sync", true);
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(server.baseUrl() + "/api2/screenshot"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("Authorization", basicCredentials(kAlice));
    // Posted without waiting for the reply, because the reply cannot come while the commit is
    // held.
    QNetworkReply* pending = network.post(request, uploadForm(session, picture));
    // The marker file shows that the commit has reached the held sync. Going on earlier could let
    // the look-ups finish before the commit had begun. The wait also runs the event loop that
    // sends the upload.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(server.faultDir() + "/database-sync-waiting"), 20000);

    const QByteArray view =
        ServiceClient::raw(server.port(), "GET " + page.toLatin1() +
                                              " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QVERIFY2(view.startsWith("HTTP/1.1 200"), view.left(100).constData());
    const auto groups = client.get("/api2/groups", {{"sessionId", session}}, kAlice,
                                   KerboServerFixture::passwordDigest(kPassword));
    QVERIFY2(!groups.element("group").isNull(), groups.body.constData());
    // The upload is still open after both answers, so they were given during the commit and not
    // after it.
    QVERIFY(!pending->isFinished());

    server.setFault("hold-database-sync", false);
    QTRY_VERIFY_WITH_TIMEOUT(pending->isFinished(), 20000);
    // The reply came through the plain network class, so its body is put into a
    // ServiceClient::Reply to use the same element reader as elsewhere.
    ServiceClient::Reply stored;
    stored.body = pending->readAll();
    QVERIFY2(!stored.element("url").isEmpty(), stored.body.constData());
    pending->deleteLater();
}

// Needs no display, as in the protocol tests; the sockets and the network access manager get their
// event loop from the QCoreApplication made here.
QTEST_GUILESS_MAIN(TestServerRobustness)
#include "tst_serverrobustness.moc"
