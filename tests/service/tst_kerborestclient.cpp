// SPDX-License-Identifier: GPL-3.0-or-later
#include "httpfixture.h"
#include "kerborestclient.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <zlib.h>

namespace {
// Drives the request client through real sockets and compares both what reaches the server and
// what the client reports. A test sets up an HttpFixture with the answer it wants, attaches a spy
// to the client's finished signal, sends one request and lets finish() wait for the outcome.
// Client and server share one thread, so the answer can arrive only while a test waits in the
// event loop. The idle time limit is shared by all clients and is set again before each test. This
// helper packs whole bodies in gzip format for the tests of compressed replies.
QByteArray gzip(const QByteArray& data)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}
} // namespace

// The request client against a real HTTP server on the loopback.
class TestKerboRestClient : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every data row, so a short limit set by one of them
    // does not reach the next.
    void init() { KerboRestClient::setIdleTimeout(30 * 1000); }

    void getAddress_data();
    void getAddress();
    void credentials_data();
    void credentials();
    void postSendsFormBody();
    void replyBody_data();
    void replyBody();
    void failures_data();
    void failures();
    void sameOriginRedirectIsFollowed();
    void slowButMovingReplyIsNotAborted();
    void noProgressAfterFinished();
    void requestsOneAfterAnotherShareOneConnection();

private:
    // The one response the client delivered, or a description of what went wrong instead.
    QString finish(KerboRestClient& client, QSignalSpy& spy);
};

// Turns every way of going wrong into a text that no expected reply equals, so callers need just
// one comparison. Waiting runs the event loop, which the fixture also needs in order to answer.
QString TestKerboRestClient::finish(KerboRestClient& client, QSignalSpy& spy)
{
    if (!QTest::qWaitFor([&spy]() { return !spy.isEmpty(); }, 20000))
        return QStringLiteral("<no answer>");
    // Nothing more arrives afterwards.
    QTest::qWait(50);
    if (spy.size() != 1)
        return QStringLiteral("<answered %1 times>").arg(spy.size());
    if (spy.first().at(1).value<KerboRestClient*>() != &client)
        return QStringLiteral("<answered by another client>");
    return spy.first().at(0).toString();
}

void TestKerboRestClient::getAddress_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("target");

    // The question mark is added even when there is no query, and the exact target is compared, so
    // leaving it out would count as a change.
    QTest::newRow("empty query keeps a lone ?") << QByteArray() << QByteArray("/api2/version?");
    QTest::newRow("encoded bytes sent unchanged")
        << QByteArray("email=a%2Bb%40example.com&password=%25%26%3D%C3%A9")
        << QByteArray("/api2/version?email=a%2Bb%40example.com&password=%25%26%3D%C3%A9");
    // The length 7 is given because the text holds a zero byte, and without it the array itself
    // would already end after "a=1".
    QTest::newRow("query cut at a zero byte")
        << QByteArray("a=1\0b=2", 7) << QByteArray("/api2/version?a=1");
}

void TestKerboRestClient::getAddress()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, target);
    HttpFixture server;
    KerboRestClient client;
    QSignalSpy spy(&client, &KerboRestClient::onRequestFinished);

    client.get(server.url() + "/api2/version", query);

    QCOMPARE(finish(client, spy), QStringLiteral("ok"));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().method, QByteArray("GET"));
    QCOMPARE(server.requests().first().target, target);
    QVERIFY(!server.requests().first().hasHeader("Authorization"));
}

// The expected header depends on the user name alone: without one nothing is sent, whatever the
// password.
void TestKerboRestClient::credentials_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("authorization");

    QTest::newRow("no user, no header") << QString() << QString() << QByteArray();
    QTest::newRow("no user, password alone sends nothing")
        << QString() << QStringLiteral("secret") << QByteArray();
    QTest::newRow("user without password")
        << QStringLiteral("user") << QString() << "Basic " + QByteArray("user:").toBase64();
    QTest::newRow("user and digest")
        << QStringLiteral("a+b@example.com") << QStringLiteral("0cc175b9c0f1b6a831c399e269772661")
        << "Basic " + QByteArray("a+b@example.com:0cc175b9c0f1b6a831c399e269772661").toBase64();
    // In Latin-1 "ö" is the single byte F6. The password starts with a colon, which gives two in a
    // row; the first one separates, and the rest belongs to the password.
    QTest::newRow("Latin-1 bytes where Latin-1 holds every character")
        << QStringLiteral("J\u00f6rg") << QStringLiteral(":x")
        << "Basic " + QByteArray("J\xf6rg::x").toBase64();
    // One character outside Latin-1 moves the whole pair to UTF-8. The "é" in the password is then
    // sent as C3 A9, though Latin-1 could hold it.
    QTest::newRow("UTF-8 bytes where it does not")
        << QStringLiteral("\u043f\u0451\u0442\u0440@example.com") << QStringLiteral("d\u00e9")
        << "Basic " +
               QStringLiteral("\u043f\u0451\u0442\u0440@example.com:d\u00e9").toUtf8().toBase64();
    QTest::newRow("UTF-8 for a character beyond the BMP")
        << QStringLiteral("a\U0001F600@example.com") << QStringLiteral("x")
        << "Basic " + QByteArray("a\xf0\x9f\x98\x80@example.com:x").toBase64();
}

void TestKerboRestClient::credentials()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, authorization);

    // Get and post must build the same header. Each round has a fresh server, so its first request
    // is the one just sent.
    for (const bool usePost : {false, true}) {
        HttpFixture server;
        KerboRestClient client;
        QSignalSpy spy(&client, &KerboRestClient::onRequestFinished);
        if (usePost)
            client.post(server.url() + "/api2/screenshot", "a=1", user, password);
        else
            client.get(server.url() + "/api2/groups", "sessionId=s", user, password);

        QCOMPARE(finish(client, spy), QStringLiteral("ok"));
        const RecordedRequest& request = server.requests().first();
        // header() is empty for a missing header too, so presence is checked separately. Otherwise
        // a header sent without a value would pass.
        QCOMPARE(request.hasHeader("Authorization"), !authorization.isEmpty());
        QCOMPARE(request.header("Authorization"), authorization);
    }
}

void TestKerboRestClient::postSendsFormBody()
{
    HttpFixture server;
    KerboRestClient client;
    QSignalSpy spy(&client, &KerboRestClient::onRequestFinished);
    // The body already holds an empty field and escapes, so encoding it a second time would show.
    // Its 100,000 letters make it large enough to be sent in several pieces.
    const QByteArray body("sessionId=&title=%2B%26&stream=" + QByteArray(100000, 'A'));

    client.post(server.url() + "/api2/screenshot", body);

    QCOMPARE(finish(client, spy), QStringLiteral("ok"));
    const RecordedRequest& request = server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/api2/screenshot"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(request.body, body);
}

void TestKerboRestClient::replyBody_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("response");

    QTest::newRow("text") << QByteArray("<version>111</version>")
                          << QStringLiteral("<version>111</version>");
    // The length 17 counts 8 characters, the zero byte and 8 more. What follows the zero must be
    // lost, as with a text that ends at its first zero.
    QTest::newRow("cut at the first zero byte")
        << QByteArray("<a>1</a>\0<b>2</b>", 17) << QStringLiteral("<a>1</a>");
    // The bytes are read as Latin-1: C3 A9 becomes two characters and not "é", and FF, which is
    // not valid in UTF-8, is kept as well.
    QTest::newRow("bytes above 127 one character each")
        << QByteArray("caf\xc3\xa9\xff") << QStringLiteral("caf\u00c3\u00a9\u00ff");
    QTest::newRow("empty body") << QByteArray() << QString();
}

void TestKerboRestClient::replyBody()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, response);
    HttpFixture server;
    server.setHandler(HttpFixture::answer(body));
    KerboRestClient client;
    QSignalSpy spy(&client, &KerboRestClient::onRequestFinished);

    client.get(server.url() + "/x", {});

    QCOMPARE(finish(client, spy), response);
}

// An empty reason fits any text, since every string starts with an empty one. Those rows ask only
// that some reason is given.
void TestKerboRestClient::failures_data()
{
    QTest::addColumn<QString>("failure");
    // What errorString() says, or how it starts when the rest is the network layer's own text.
    QTest::addColumn<QString>("reason");

    QTest::newRow("HTTP 500") << "500"
                              << "HTTP 500 Status";
    QTest::newRow("HTTP 404") << "404"
                              << "HTTP 404 Status";
    QTest::newRow("connection refused") << "refused"
                                        << "connection refused";
    QTest::newRow("unknown host") << "unknown host"
                                  << "host not found";
    QTest::newRow("server never answers") << "silent"
                                          << "timed out";
    QTest::newRow("answer stops half way") << "stalls"
                                           << "timed out";
    QTest::newRow("redirect to another origin") << "cross-origin"
                                                << "";
    QTest::newRow("50 MiB body") << "huge"
                                 << "the reply is too large";
    QTest::newRow("5 MiB chunked body") << "chunked"
                                        << "the reply is too large";
    QTest::newRow("3 MiB gzip body that unpacks to 6 MiB") << "gzip"
                                                           << "the reply is too large";
    QTest::newRow("gzip bomb") << "bomb"
                               << "";
}

void TestKerboRestClient::failures()
{
    QFETCH(QString, failure);
    // Only the rows that wait for a transfer that stopped need the short time limit; with it,
    // a large reply on a busy machine could be cut off as silent before it is seen as large.
    if (failure == "silent" || failure == "stalls")
        KerboRestClient::setIdleTimeout(300);
    HttpFixture server;
    // A second fixture has its own port, and a different port is enough to make a different
    // origin.
    HttpFixture otherOrigin;
    QString url = server.url() + "/api2/version";

    if (failure == "500" || failure == "404") {
        const int status = failure.toInt();
        server.setHandler([status](const RecordedRequest&) {
            return HttpFixture::reply(status, "<message>server error</message>");
        });
    } else if (failure == "refused") {
        // Listening for a moment finds a free port. The server closes at the end of this branch,
        // before the request is sent, so the connection is refused.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        url = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    } else if (failure == "unknown host") {
        // The ending .invalid is reserved and does not resolve, so the row needs no particular
        // network.
        url = QStringLiteral("http://kerbo-test.invalid/api2/version");
    } else if (failure == "silent") {
        server.setHandler([](const RecordedRequest&) { return std::nullopt; });
    } else if (failure == "stalls") {
        // Promises 1000 bytes and sends the 9 of "<version>", so the transfer stops in the middle
        // of the body rather than before it starts.
        server.setHandler([](const RecordedRequest&) {
            return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<version>");
        });
    } else if (failure == "cross-origin") {
        const QByteArray location = otherOrigin.url().toLatin1() + "/api2/version";
        server.setHandler([location](const RecordedRequest&) {
            return HttpFixture::reply(302, {}, "Location: " + location + "\r\n");
        });
    } else if (failure == "huge") {
        server.setHandler([](const RecordedRequest&) {
            return HttpFixture::reply(200, QByteArray(50 * 1024 * 1024, 'x'));
        });
    } else if (failure == "chunked") {
        server.setHandler([](const RecordedRequest&) {
            QByteArray bytes("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            const QByteArray chunk(64 * 1024, 'x');
            // 10000 is the chunk size in hex, 65536 bytes, and 80 chunks make 5 MiB. No length is
            // announced, so the client has to count what arrives.
            for (int i = 0; i < 80; ++i)
                bytes += "10000\r\n" + chunk + "\r\n";
            return bytes + "0\r\n\r\n";
        });
    } else if (failure == "gzip" || failure == "bomb") {
        // Sixteen letters at random pack to about half, well below a decompression bomb.
        QByteArray text(6 * 1024 * 1024, Qt::Uninitialized);
        // A fixed start value gives the same text on every run. The top five bits of the state,
        // cut to four, pick one of the letters a to p. Four bits of chance in each 8-bit letter is
        // why the text packs to about half.
        quint32 state = 1;
        for (char& c : text)
            c = char('a' + ((state = state * 1103515245u + 12345u) >> 27 & 15));
        // Deflate shrinks a run of zeros about a thousand times, so these 64 MiB travel as some 64
        // KiB. The announced length is that of the packed bytes and says nothing about the
        // unpacked size.
        const QByteArray packed =
            gzip(failure == "bomb" ? QByteArray(64 * 1024 * 1024, '\0') : text);
        server.setHandler([packed](const RecordedRequest&) {
            return HttpFixture::reply(200, packed, "Content-Encoding: gzip\r\n");
        });
    }

    KerboRestClient client;
    QSignalSpy spy(&client, &KerboRestClient::onRequestFinished);
    // Credentials go with every row, so the check below that the other origin got no request also
    // shows that they did not reach it.
    client.get(url, {}, QStringLiteral("user"), QStringLiteral("digest"));

    // A failure is reported just once and with an empty text, so errorString() is what explains
    // it.
    QCOMPARE(finish(client, spy), QString());
    QVERIFY(otherOrigin.requests().isEmpty());
    QFETCH(QString, reason);
    QVERIFY2(!client.errorString().isEmpty(), "a failure always has a reason");
    QVERIFY2(client.errorString().startsWith(reason), qPrintable(client.errorString()));
}

void TestKerboRestClient::sameOriginRedirectIsFollowed()
{
    HttpFixture server;
    // The address in Location is relative and stays on this server, unlike the redirect in
    // failures(). The client has to come back for it, which makes two requests.
    server.setHandler([](const RecordedRequest& request) {
        if (request.target.startsWith("/old"))
            return HttpFixture::reply(302, {}, "Location: /new\r\n");
        return HttpFixture::reply(200, "<version>7</version>");
    });
    KerboRestClient client;
    QSignalSpy spy(&client, &KerboRestClient::onRequestFinished);

    client.get(server.url() + "/old", {});

    QCOMPARE(finish(client, spy), QStringLiteral("<version>7</version>"));
    QCOMPARE(server.requests().size(), 2);
}

void TestKerboRestClient::slowButMovingReplyIsNotAborted()
{
    // Only a transfer that stops is cut off, not one that takes long.
    KerboRestClient::setIdleTimeout(400);
    HttpFixture server;
    // The headers and ten digits make 11 pieces, 150 ms apart, or about 1.65 seconds in all. That
    // is four times the limit of 400 ms, while each single pause stays well below it.
    QList<QByteArray> pieces{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n"};
    for (int i = 0; i < 10; ++i)
        pieces.append(QByteArray::number(i));
    server.setHandler(HttpFixture::trickle(pieces, 150));
    KerboRestClient client;
    QSignalSpy spy(&client, &KerboRestClient::onRequestFinished);

    client.get(server.url() + "/slow", {});

    QCOMPARE(finish(client, spy), QStringLiteral("0123456789"));
}

void TestKerboRestClient::noProgressAfterFinished()
{
    HttpFixture server;
    KerboRestClient client;
    QList<QString> events;
    // Both signals write to one list, because their order is what is tested. Two separate spies
    // would lose it.
    connect(&client, &KerboRestClient::onRequestProcess, this, [&events](qint64 i, qint64 total) {
        events.append(QStringLiteral("progress %1/%2").arg(i).arg(total));
    });
    connect(&client, &KerboRestClient::onRequestFinished, this,
            [&events](const QString&) { events.append(QStringLiteral("finished")); });
    // 3 MiB is large enough for the upload to take several steps and report progress on the way.
    const QByteArray body(3 * 1024 * 1024, 'A');

    client.post(server.url() + "/api2/screenshot", body);

    QTRY_VERIFY(events.contains(QStringLiteral("finished")));
    // Leaves time for a late progress signal to arrive, which would then be last in the list and
    // fail the check.
    QTest::qWait(100);
    QCOMPARE(events.last(), QStringLiteral("finished"));
    QCOMPARE(events.count(QStringLiteral("finished")), 1);
    // Both places take the same number, giving "progress 3145728/3145728": the full size must have
    // been reported, not just some part of it.
    const QString complete = QStringLiteral("progress %1/%1").arg(body.size());
    QVERIFY2(events.contains(complete), qPrintable(events.join(", ")));
}

void TestKerboRestClient::requestsOneAfterAnotherShareOneConnection()
{
    // As an upload goes: log-in, groups and the picture, each through a client of its own.
    HttpFixture server;
    // Each client is destroyed at the end of its round, so the connection can be reused only if
    // something that outlives the clients keeps it open. The fixture does not close it after an
    // answer.
    for (int i = 0; i < 3; ++i) {
        KerboRestClient client;
        QSignalSpy spy(&client, &KerboRestClient::onRequestFinished);
        if (i == 2)
            client.post(server.url() + "/api2/screenshot", "a=1", "u", "p");
        else
            client.get(server.url() + "/api2/groups", "sessionId=s", "u", "p");
        QCOMPARE(finish(client, spy), QStringLiteral("ok"));
    }
    QCOMPARE(server.requests().size(), 3);
    // Counts accepted sockets and not requests, so a client that opened a connection of its own
    // would raise it above 1.
    QCOMPARE(server.connections(), 1);
}

QTEST_GUILESS_MAIN(TestKerboRestClient)
#include "tst_kerborestclient.moc"
