// SPDX-License-Identifier: GPL-3.0-or-later
#include "httpfixture.h"
#include "kerborestclient.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "servicereply.h"

#include <kerboconfig.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

// The service's four requests as they reach a real HTTP server, and what it makes of every
// kind of reply.
class TestKerboService : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, and again before each data row, so no row sees
    // the requests of another.
    void init();
    void cleanup();

    void loginRequest();
    void groupsAndUploadCarryCredentialsAndSession();
    void versionRequestEndsInLoneQuestionMark();
    void uploadBeforeLoginSendsEmptySession();
    void parametersSurviveFormDecoding_data();
    void parametersSurviveFormDecoding();

    void loginReplies_data();
    void loginReplies();
    void canUseGroups_data();
    void canUseGroups();
    void groupReplies_data();
    void groupReplies();
    void uploadReplies_data();
    void uploadReplies();
    void versionReplies_data();
    void versionReplies();

    void failedTransfers_data();
    void failedTransfers();
    void eachReplyReachesOnlyItsCaller();
    void deeplyNestedReplyIsRejectedQuickly();
    void uploadProgressEndsBeforePosted();
    void instanceIsCreatedOnce();
    void serviceAddressSettingIsUsedByTheNextRequest();

private:
    // Logs in with a reply that gives session "old-session" and the account type.
    void logInFirst(int accountType = 1);
    // The "sessionId" that the service now sends with a group request.
    QString sessionSent();
    // The values by name, for tests that don't care about order.
    QHash<QString, QString> lastParameters(const QByteArray& form);

    // Owned by the test: made in init() and deleted in cleanup().
    HttpFixture* m_server = nullptr;
    // The shared instance, which outlives each test and must not be deleted here.
    KerboService* m_service = nullptr;
};

// The server is new for each test but the service is not, so whatever the service remembers has to
// be reset by hand.
void TestKerboService::init()
{
    m_server = new HttpFixture;
    m_service = KerboService::instance();
    // A session left by an earlier test would add an Authorization header and a session id to
    // requests that are expected to have none.
    m_service->logOut();
    m_service->setBaseUrl(m_server->url());
}

void TestKerboService::cleanup()
{
    // Done before the server goes, so that the shared service doesn't keep the address of a server
    // that no longer exists. With an empty address the service falls back on its configured one.
    m_service->setBaseUrl(QString());
    delete m_server;
}

// When a name occurs twice, the later value replaces the earlier one. The order of the fields is
// lost too, so the upload test that checks the order calls formDecode() itself.
QHash<QString, QString> TestKerboService::lastParameters(const QByteArray& form)
{
    QHash<QString, QString> parameters;
    for (const auto& [key, value] : formDecode(form))
        parameters.insert(key, value);
    return parameters;
}

// This replaces the server's handler and adds one request to its record. Callers therefore set
// their own handler afterwards and read the last request, not the first. The e-mail address and
// digest are the ones that the expected Authorization headers are built from.
void TestKerboService::logInFirst(int accountType)
{
    m_server->setHandler(HttpFixture::answer("<reply><login>old-session</login><accountType>" +
                                             QByteArray::number(accountType) +
                                             "</accountType></reply>"));
    // The spy is connected only after login() has returned. That works because the signal comes
    // later, from the event loop that QTRY_COMPARE runs.
    QSignalSpy logged(
        m_service->login(QStringLiteral("user@example.com"), QStringLiteral("digest")),
        &ServiceReply::logged);
    QTRY_COMPARE(logged.size(), 1);
}

// The session is read from a real group request rather than asked of the service. The call
// replaces the handler and leaves that group request as the last one recorded, which callers use
// to check its header.
QString TestKerboService::sessionSent()
{
    const qsizetype before = m_server->requests().size();
    m_server->setHandler(HttpFixture::answer("<group><id>1</id><title>t</title></group>"));
    QSignalSpy spy(m_service->getGroups(), &ServiceReply::getgroups);
    // On failure these macros leave the function with a plain return, which doesn't compile in a
    // function that returns a string. The lambdas take that return; the failure is still recorded,
    // but this function carries on.
    [&]() { QTRY_COMPARE(spy.size(), 1); }();
    [&]() { QCOMPARE(m_server->requests().size(), before + 1); }();
    // For "/api2/groups?sessionId=old-session" the part after the "?" is "sessionId=old-session",
    // which gives "old-session".
    const QByteArray target = m_server->requests().last().target;
    return lastParameters(target.mid(target.indexOf('?') + 1)).value("sessionId");
}

// No handler is set. The fixture's own answer ends in notlogged, which is enough because only the
// request is checked.
void TestKerboService::loginRequest()
{
    QSignalSpy spy(m_service->login(QStringLiteral("a+b@example.com"),
                                    QStringLiteral("0cc175b9c0f1b6a831c399e269772661")),
                   &ServiceReply::notlogged);

    QTRY_COMPARE(spy.size(), 1);
    const RecordedRequest& request = m_server->requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    // The raw target is compared, not the decoded one. A bare "+" would be read as a space by a
    // form decoder, so it has to be sent as "%2B".
    QCOMPARE(request.target, QByteArray("/api2/user/login?email=a%2Bb%40example.com&password="
                                        "0cc175b9c0f1b6a831c399e269772661"));
    // The log-in request carries its credentials in the query alone.
    QVERIFY(!request.hasHeader("Authorization"));
}

void TestKerboService::groupsAndUploadCarryCredentialsAndSession()
{
    logInFirst();
    // HTTP Basic is the Base64 form of "user:password", and the digest given to login() takes the
    // place of the password.
    const QByteArray basic = "Basic " + QByteArray("user@example.com:digest").toBase64();

    // This must come first, as it makes the group request that the next lines examine.
    QCOMPARE(sessionSent(), QStringLiteral("old-session"));
    const RecordedRequest groups = m_server->requests().last();
    QCOMPARE(groups.target, QByteArray("/api2/groups?sessionId=old-session"));
    QCOMPARE(groups.header("Authorization"), basic);

    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The off-centre red block makes a shifted, mirrored or colour-swapped picture differ from the
    // original, which a plain white one would not.
    QPainter(&image).fillRect(10, 10, 20, 20, Qt::red);
    m_server->setHandler(HttpFixture::answer("<url>http://x/s/1</url>"));
    QSignalSpy posted(
        m_service->postScreenshot(QString(), QString(), QPixmap::fromImage(image), 42),
        &ServiceReply::posted);
    QTRY_COMPARE(posted.size(), 1);

    const RecordedRequest upload = m_server->requests().last();
    QCOMPARE(upload.method, QByteArray("POST"));
    QCOMPARE(upload.target, QByteArray("/api2/screenshot"));
    QCOMPARE(upload.header("Authorization"), basic);
    QCOMPARE(upload.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // Kept as a list, because the order of the fields is checked as well.
    const QList<QPair<QString, QString>> fields = formDecode(upload.body);
    QStringList keys;
    for (const auto& field : fields)
        keys.append(field.first);
    // The empty title and description are still sent as fields, and the group comes after the
    // picture.
    QCOMPARE(keys, QStringList({"sessionId", "title", "description", "stream", "groupId"}));
    QCOMPARE(fields.at(0).second, QStringLiteral("old-session"));
    QCOMPARE(fields.at(1).second, QString());
    QCOMPARE(fields.at(2).second, QString());
    QCOMPARE(fields.at(4).second, QStringLiteral("42"));

    // By default Qt skips characters that are not Base64. With this option a single bad one, such
    // as a "+" that turned into a space, gives an empty array, and the signature check below
    // fails.
    const QByteArray png = QByteArray::fromBase64(fields.at(3).second.toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QImage decoded;
    QVERIFY(decoded.loadFromData(png, "PNG"));
    // The PNG reader may pick another pixel format, and images of different formats don't compare
    // equal, so the decoded one is converted first. PNG loses nothing, so the pixels must match
    // exactly.
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), image);
}

void TestKerboService::versionRequestEndsInLoneQuestionMark()
{
    // The version request reports through getversion even when the answer holds no version, so no
    // handler is needed here.
    QSignalSpy spy(m_service->getVersion(), &ServiceReply::getversion);
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(m_server->requests().first().target, QByteArray("/api2/version?"));
    QVERIFY(!m_server->requests().first().hasHeader("Authorization"));
}

// Uploading while logged out is not stopped on the client side. The request goes out with an empty
// session and without credentials, and the answer leads to notposted.
void TestKerboService::uploadBeforeLoginSendsEmptySession()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::black);
    QSignalSpy spy(m_service->postScreenshot(QStringLiteral("t"), QStringLiteral("d"),
                                             QPixmap::fromImage(image), 0),
                   &ServiceReply::notposted);
    QTRY_COMPARE(spy.size(), 1);
    const RecordedRequest& request = m_server->requests().first();
    QVERIFY(!request.hasHeader("Authorization"));
    // Only the start is compared, since the encoded picture follows "stream=".
    QVERIFY(request.body.startsWith("sessionId=&title=t&description=d&stream="));
}

void TestKerboService::parametersSurviveFormDecoding_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("plus") << QStringLiteral("a+b@example.com");
    // Left unescaped, "&" and "=" would cut this value into two fields, "x" and "y".
    QTest::newRow("separators") << QStringLiteral("x&y=z;w");
    // The text "%2B" must come back as those three characters and not as "+", so the percent sign
    // itself has to be escaped. "%zz" is not a valid escape at all.
    QTest::newRow("percent") << QStringLiteral("100% %2B %zz");
    // The last character lies beyond U+FFFF: two UTF-16 units in a QString, but one four-byte
    // sequence in UTF-8.
    QTest::newRow("non-ASCII") << QStringLiteral("Gr\u00fc\u00dfe \u65e5\u672c \U0001F600");
    // Outer spaces and the CR LF pair must be neither trimmed nor normalised.
    QTest::newRow("spaces and line breaks") << QStringLiteral("  two\r\nlines ");
}

// The same text travels both ways: in the query string of a GET and in the body of a POST. Neither
// request needs to succeed, so the fixture's own answer will do.
void TestKerboService::parametersSurviveFormDecoding()
{
    QFETCH(QString, text);

    QSignalSpy notlogged(m_service->login(text, text), &ServiceReply::notlogged);
    QTRY_COMPARE(notlogged.size(), 1);
    const QByteArray target = m_server->requests().last().target;
    const auto login = lastParameters(target.mid(target.indexOf('?') + 1));
    QCOMPARE(login.value("email"), text);
    QCOMPARE(login.value("password"), text);

    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The negative group shows that the number is sent as given, with its sign.
    QSignalSpy notposted(m_service->postScreenshot(text, text, QPixmap::fromImage(image), -7),
                         &ServiceReply::notposted);
    QTRY_COMPARE(notposted.size(), 1);
    const auto upload = lastParameters(m_server->requests().last().body);
    QCOMPARE(upload.value("title"), text);
    QCOMPARE(upload.value("description"), text);
    QCOMPARE(upload.value("groupId"), QStringLiteral("-7"));
    // Every Base64 "+" and "/" arrives as such.
    QVERIFY(!QByteArray::fromBase64(upload.value("stream").toLatin1(),
                                    QByteArray::AbortOnBase64DecodingErrors)
                 .isEmpty());
}

void TestKerboService::loginReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("session");
    QTest::addColumn<bool>("groups");

    // Every row starts logged in as "old-session" with account type 1.
    QTest::newRow("session and type")
        << QByteArray("<r><login>s-1</login><accountType>4</accountType></r>") << true << QString()
        << "s-1" << true;
    // A message outweighs a login element: "s-2" is dropped and the old session stays.
    QTest::newRow("message and login together")
        << QByteArray("<r><message>Bad password</message><login>s-2</login></r>") << false
        << "Bad password"
        << "old-session" << true;
    QTest::newRow("message alone")
        << QByteArray("<r><message>No such user</message></r>") << false << "No such user"
        << "old-session" << true;
    QTest::newRow("no login element")
        << QByteArray("<r><other/></r>") << false << QString() << "old-session" << true;
    // An empty login element counts as none, and the account type beside it is not taken over.
    QTest::newRow("empty login") << QByteArray("<r><login></login><accountType>5</accountType></r>")
                                 << false << QString() << "old-session" << true;
    // The log-in succeeds without a type, but type 0 is one that can't use groups, so the last
    // column turns false.
    QTest::newRow("missing accountType is 0")
        << QByteArray("<r><login>s-3</login></r>") << true << QString() << "s-3" << false;
    // "pro" can't be read as a number and ends up as 0, like a missing type.
    QTest::newRow("accountType not a number")
        << QByteArray("<r><login>s-4</login><accountType>pro</accountType></r>") << true
        << QString() << "s-4" << false;
    // Text that doesn't parse gives an empty message, so the raw body is not shown to the user as
    // if it were one.
    QTest::newRow("not XML") << QByteArray("Service unavailable") << false << QString()
                             << "old-session" << true;
    QTest::newRow("UTF-8 message")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><message>Mot de passe "
                      "erron\xc3\xa9</message></r>")
        << false << QStringLiteral("Mot de passe erron\u00e9") << "old-session" << true;
    // Bytes that are not UTF-8 and say nothing about their encoding are Latin-1.
    QTest::newRow("Latin-1 message")
        << QByteArray("<r><message>Mot de passe erron\xe9</message></r>") << false
        << QStringLiteral("Mot de passe erron\u00e9") << "old-session" << true;
    // The bytes FC DF can't occur in UTF-8, so the declaration is wrong and the text is read as
    // Latin-1. The literal is split after \xdf because the following "e" is a hex digit and would
    // be taken into the escape.
    QTest::newRow("Latin-1 message declared UTF-8")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><message>F\xfc\xdf"
                      "e</message>"
                      "</r>")
        << false << QStringLiteral("F\u00fc\u00dfe") << "old-session" << true;
    // Here the declaration is right, and the text comes out the same as in the row above.
    QTest::newRow("declared ISO-8859-1")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><message>Gr\xfc\xdf"
                      "e"
                      "</message></r>")
        << false << QStringLiteral("Gr\u00fc\u00dfe") << "old-session" << true;
}

// The second log-in is made without logging out first, so each row shows what a success replaces
// and what a failure leaves alone.
void TestKerboService::loginReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, logged);
    QFETCH(QString, message);
    QFETCH(QString, session);
    QFETCH(bool, groups);
    logInFirst();

    m_server->setHandler(HttpFixture::answer(reply));
    ServiceReply* own =
        m_service->login(QStringLiteral("new@example.com"), QStringLiteral("new-digest"));
    QSignalSpy loggedSpy(own, &ServiceReply::logged);
    QSignalSpy notloggedSpy(own, &ServiceReply::notlogged);
    // Waiting on the sum ends the wait for either outcome, and the next check then tells which one
    // it was.
    QTRY_COMPARE(loggedSpy.size() + notloggedSpy.size(), 1);

    QCOMPARE(loggedSpy.size(), logged ? 1 : 0);
    if (!logged)
        QCOMPARE(notloggedSpy.first().first().toString(), message);
    // This holds for the failed rows too, since the earlier session is still in force.
    QCOMPARE(m_service->isLogged(), !session.isEmpty());
    QCOMPARE(m_service->canUseGroups(), groups);
    // Last of the state checks, because it replaces the handler and makes the group request whose
    // header is examined next.
    QCOMPARE(sessionSent(), session);
    // The session goes with the credentials that obtained it: a failed log-in leaves both as
    // they were, so the requests of the account that works still go through.
    QCOMPARE(m_server->requests().last().header("Authorization"),
             "Basic " +
                 QByteArray(logged ? "new@example.com:new-digest" : "user@example.com:digest")
                     .toBase64());
}

void TestKerboService::canUseGroups_data()
{
    QTest::addColumn<int>("accountType");
    QTest::addColumn<bool>("groups");

    // Neither size nor parity decides: 4 and 6 may use groups while 2 and 8 may not, and even -1
    // may.
    for (const int type : {1, 3, 4, 5, 6, 7, 9, -1})
        QTest::addRow("%d", type) << type << true;
    for (const int type : {0, 2, 8, 10})
        QTest::addRow("%d", type) << type << false;
}

void TestKerboService::canUseGroups()
{
    QFETCH(int, accountType);
    QFETCH(bool, groups);
    // While logged out the answer is no, whatever type the row is about to use. This relies on the
    // logOut() in init().
    QVERIFY(!m_service->canUseGroups());
    logInFirst(accountType);
    QCOMPARE(m_service->canUseGroups(), groups);
}

void TestKerboService::groupReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<Group>>("expected");
    QTest::addColumn<QString>("failure");

    QTest::newRow("two groups") << QByteArray("<groups><group><id>3</id><title>Team</title></group>"
                                              "<group><id>9</id><title>Me</title></group></groups>")
                                << QList<Group>({{3, "Team"}, {9, "Me"}}) << QString();
    // An incomplete group is kept rather than dropped: a missing id becomes 0 and a missing title
    // an empty string.
    QTest::newRow("group without id or title")
        << QByteArray("<groups><group><title>No id</title></group><group><id>5</id></group>"
                      "</groups>")
        << QList<Group>({{0, "No id"}, {5, ""}}) << QString();
    // An id that can't be read as a number also becomes 0, and the title survives.
    QTest::newRow("id not a number") << QByteArray("<group><id>x</id><title>T</title></group>")
                                     << QList<Group>({{0, "T"}}) << QString();
    QTest::newRow("non-ASCII title")
        << QByteArray("<group><id>1</id><title>\xc3\x89quipe</title></group>")
        << QList<Group>({{1, QStringLiteral("\u00c9quipe")}}) << QString();
    // One Latin-1 title must not empty the list.
    QTest::newRow("Latin-1 title")
        << QByteArray("<groups><group><id>1</id><title>\xc9quipe</title></group>"
                      "<group><id>2</id><title>Design</title></group></groups>")
        << QList<Group>({{1, QStringLiteral("\u00c9quipe")}, {2, "Design"}}) << QString();
    // A message at any depth cancels the whole list, even the complete group it stands in.
    QTest::newRow("message inside a group")
        << QByteArray("<groups><group><id>1</id><title>A</title><message>Expired</message>"
                      "</group></groups>")
        << QList<Group>() << "Expired";
    QTest::newRow("message beside groups")
        << QByteArray("<r><message>Session expired</message><group><id>1</id></group></r>")
        << QList<Group>() << "Session expired";
    // A list without groups is reported as a failure. The text is the client's own, as the reply
    // has no message.
    QTest::newRow("no group") << QByteArray("<groups/>") << QList<Group>()
                              << "Something went wrong";
}

// An empty failure column means that the list is expected; otherwise it holds the exact text of
// the failure.
void TestKerboService::groupReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QList<Group>, expected);
    QFETCH(QString, failure);
    m_server->setHandler(HttpFixture::answer(reply));
    ServiceReply* own = m_service->getGroups();
    QSignalSpy groups(own, &ServiceReply::getgroups);
    QSignalSpy fail(own, &ServiceReply::getgroupsfail);
    bool fromService = false;
    // The flag is read while the signal is being delivered, when the reply object is sure to
    // exist. Reading it after the wait would depend on how long that object lives.
    connect(own, &ServiceReply::getgroupsfail, this,
            [&fromService, own] { fromService = own->messageFromService(); });

    QTRY_COMPARE(groups.size() + fail.size(), 1);
    if (failure.isEmpty()) {
        QCOMPARE(groups.first().first().value<QList<Group>>(), expected);
    } else {
        QCOMPARE(fail.first().first().toString(), failure);
        // Only a "message" element is the service's own word.
        QCOMPARE(fromService, failure != QLatin1String("Something went wrong"));
    }
}

void TestKerboService::uploadReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<QString>("text");

    QTest::newRow("url") << QByteArray("<r><url>http://127.0.0.1/s/abc</url></r>") << true
                         << "http://127.0.0.1/s/abc";
    // As with log-in, a message outweighs the result beside it, so the url is not reported.
    QTest::newRow("message and url")
        << QByteArray("<r><message>Too big</message><url>u</url></r>") << false << "Too big";
    // Without a url or a message the upload still counts as failed, with an empty text.
    QTest::newRow("no url") << QByteArray("<r/>") << false << QString();
}

void TestKerboService::uploadReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, posted);
    QFETCH(QString, text);
    m_server->setHandler(HttpFixture::answer(reply));
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);

    ServiceReply* own =
        m_service->postScreenshot(QStringLiteral("t"), QString(), QPixmap::fromImage(image), 1);
    QSignalSpy postedSpy(own, &ServiceReply::posted);
    QSignalSpy notpostedSpy(own, &ServiceReply::notposted);

    QTRY_COMPARE(postedSpy.size() + notpostedSpy.size(), 1);
    // Only one signal has arrived in all, so finding it in the expected spy also shows that the
    // other one is empty.
    QSignalSpy& outcome = posted ? postedSpy : notpostedSpy;
    QCOMPARE(outcome.size(), 1);
    QCOMPARE(outcome.first().first().toString(), text);
}

void TestKerboService::versionReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("version");

    QTest::newRow("number") << QByteArray("<r><version>111</version></r>") << 111;
    QTest::newRow("message is not looked at")
        << QByteArray("<r><message>m</message><version>112</version></r>") << 112;
    // There is no separate failure signal for the version; 0 stands for "not known".
    QTest::newRow("no version") << QByteArray("<r/>") << 0;
    // The text is converted as a whole, so "1.2" gives 0 and not 1.
    QTest::newRow("not a number") << QByteArray("<version>1.2</version>") << 0;
    QTest::newRow("empty body") << QByteArray() << 0;
}

void TestKerboService::versionReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, version);
    m_server->setHandler(HttpFixture::answer(reply));
    QSignalSpy spy(m_service->getVersion(), &ServiceReply::getversion);

    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toInt(), version);
}

void TestKerboService::failedTransfers_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    // The second column is only the end of the message; the test puts the service address in front
    // of it.
    QTest::newRow("HTTP 503 from a proxy") << "503"
                                           << "HTTP 503 Status";
    QTest::newRow("service stopped") << "refused"
                                     << "connection refused";
    QTest::newRow("service silent") << "silent"
                                    << "timed out";
}

void TestKerboService::failedTransfers()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    // Short enough that the silent row ends soon. The setting is static, so it isn't tied to one
    // client.
    KerboRestClient::setIdleTimeout(300);
    QTcpServer closed;
    if (failure == "503") {
        m_server->setHandler([](const RecordedRequest&) {
            // The body looks like a good reply on purpose. The message "down" and version 5 must
            // both be ignored because the status is an error.
            return HttpFixture::reply(503, "<r><message>down</message><version>5</version></r>");
        });
    } else if (failure == "refused") {
        // Port 0 lets the system choose a free port. Once the server is closed nobody listens
        // there, so a connection to it is refused.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        // The port has to be read before close(), after which the server no longer reports it.
        m_service->setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
        closed.close();
    } else {
        // Without a reply the request stays open until the idle timeout ends it.
        m_server->setHandler([](const RecordedRequest&) { return std::nullopt; });
    }
    // Built after the branches, since the refused row has changed the service address.
    const QString expected =
        QStringLiteral("Could not reach the service at %1: %2").arg(m_service->baseUrl(), reason);
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);

    // All four requests are under way at once, and each must report its own failure. They are made
    // while logged out, which doesn't stop them from being sent.
    QSignalSpy notlogged(m_service->login(QStringLiteral("u"), QStringLiteral("p")),
                         &ServiceReply::notlogged);
    QSignalSpy fail(m_service->getGroups(), &ServiceReply::getgroupsfail);
    QSignalSpy notposted(
        m_service->postScreenshot(QString(), QString(), QPixmap::fromImage(image), 0),
        &ServiceReply::notposted);
    QSignalSpy version(m_service->getVersion(), &ServiceReply::getversion);

    QTRY_COMPARE(notlogged.size(), 1);
    QTRY_COMPARE(fail.size(), 1);
    QTRY_COMPARE(notposted.size(), 1);
    QTRY_COMPARE(version.size(), 1);
    // Set back before the comparisons, because a failing QCOMPARE leaves the function and the
    // short timeout would then carry over to later tests.
    KerboRestClient::setIdleTimeout(30 * 1000);
    QCOMPARE(notlogged.first().first().toString(), expected);
    QCOMPARE(fail.first().first().toString(), expected);
    QCOMPARE(notposted.first().first().toString(), expected);
    // The version request has no text to give, so its failure shows as 0.
    QCOMPARE(version.first().first().toInt(), 0);
}

// Two log-ins run at the same time on the one service, each with its own reply object. The handler
// tells them apart by the e-mail address in the target, so the order in which they arrive doesn't
// matter.
void TestKerboService::eachReplyReachesOnlyItsCaller()
{
    m_server->setHandler([](const RecordedRequest& request) -> std::optional<QByteArray> {
        if (request.target.contains("email=good"))
            return HttpFixture::reply(200, "<r><login>s-good</login></r>");
        return HttpFixture::reply(200, "<r><message>Wrong e-mail or password</message></r>");
    });
    ServiceReply* refused = m_service->login(QStringLiteral("bad"), QStringLiteral("p"));
    ServiceReply* accepted = m_service->login(QStringLiteral("good"), QStringLiteral("p"));
    QSignalSpy refusedLogged(refused, &ServiceReply::logged);
    QSignalSpy refusedNot(refused, &ServiceReply::notlogged);
    QSignalSpy acceptedLogged(accepted, &ServiceReply::logged);
    QSignalSpy acceptedNot(accepted, &ServiceReply::notlogged);

    // The wait covers all four spies, so a signal on the wrong object also ends it and is then
    // caught by the separate counts.
    QTRY_COMPARE(
        refusedLogged.size() + refusedNot.size() + acceptedLogged.size() + acceptedNot.size(), 2);
    QCOMPARE(refusedLogged.size(), 0);
    QCOMPARE(refusedNot.size(), 1);
    QCOMPARE(refusedNot.first().first().toString(), QString("Wrong e-mail or password"));
    QCOMPARE(acceptedLogged.size(), 1);
    QCOMPARE(acceptedNot.size(), 0);
}

void TestKerboService::deeplyNestedReplyIsRejectedQuickly()
{
    // Built so the DOM parser, unbounded, would take many seconds on it.
    const int depth = 50000;
    QByteArray reply;
    // Each level takes 7 bytes, 3 to open and 4 to close. That makes 350,000 bytes plus 19 for the
    // login element, within the 400,064 reserved, so the array doesn't grow step by step.
    reply.reserve(depth * 8 + 64);
    for (int i = 0; i < depth; ++i)
        reply += "<a>";
    reply += "<login>deep</login>";
    for (int i = 0; i < depth; ++i)
        reply += "</a>";
    m_server->setHandler(HttpFixture::answer(reply));
    QSignalSpy notlogged(m_service->login(QStringLiteral("u"), QStringLiteral("p")),
                         &ServiceReply::notlogged);

    QTRY_COMPARE(notlogged.size(), 1);
    // The login element is well formed, but the reply is refused as a whole: no message, and no
    // session from "deep".
    QCOMPARE(notlogged.first().first().toString(), QString());
    QVERIFY(!m_service->isLogged());
}

void TestKerboService::uploadProgressEndsBeforePosted()
{
    QImage image(800, 600, QImage::Format_RGB32);
    // Noise, so the PNG is large enough to go out in several pieces.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        // Unsigned products wrap around at 32 bits, which scatters the colour values. At x = 1, y
        // = 0 the product is 0x9e3779b1 and the pixel 0xff3779b1. The top byte is forced to ff, as
        // Format_RGB32 expects.
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | quint32((x * 2654435761u) ^ (y * 40503u));
    }
    m_server->setHandler(HttpFixture::answer("<url>u</url>"));
    // One list for both signals keeps their relative order, which separate spies would lose.
    QList<QString> events;
    ServiceReply* own =
        m_service->postScreenshot(QString(), QString(), QPixmap::fromImage(image), 0);
    connect(own, &ServiceReply::postprogress, this, [&events](qint64 done, qint64 total) {
        events.append(done == total ? "complete" : "progress");
    });
    connect(own, &ServiceReply::posted, this, [&events]() { events.append("posted"); });

    QTRY_VERIFY(events.contains("posted"));
    // A late progress signal gets 100 ms to arrive. It would then stand after "posted" and fail
    // the next check.
    QTest::qWait(100);
    QCOMPARE(events.last(), QStringLiteral("posted"));
    QVERIFY(events.contains("complete"));
}

void TestKerboService::instanceIsCreatedOnce()
{
    KerboService* first = KerboService::instance();
    QCOMPARE(KerboService::instance(), first);
    // The application object owns it.
    QCOMPARE(first->parent(), QCoreApplication::instance());
    // Clearing the explicit address brings back the built-in one, as long as no address is set in
    // the settings.
    m_service->setBaseUrl(QString());
    QCOMPARE(first->baseUrl(), QStringLiteral(KERBO_SERVICE_URL));
}

void TestKerboService::serviceAddressSettingIsUsedByTheNextRequest()
{
    HttpFixture other;
    m_server->setHandler(HttpFixture::answer("<version>7</version>"));
    other.setHandler(HttpFixture::answer("<version>9</version>"));
    KerboSettings* settings = KerboSettings::instance();
    // init() gave the service an explicit address. It is cleared so that the setting decides.
    m_service->setBaseUrl(QString());

    settings->setServiceUrl(m_server->url());
    QCOMPARE(m_service->baseUrl(), m_server->url());
    QSignalSpy version(m_service->getVersion(), &ServiceReply::getversion);
    QTRY_COMPARE(version.size(), 1);
    QCOMPARE(version.last().first().toInt(), 7);

    // No restart, no new service object: the next request goes to the new address.
    settings->setServiceUrl(other.url() + "/");
    QSignalSpy next(m_service->getVersion(), &ServiceReply::getversion);
    QTRY_COMPARE(next.size(), 1);
    QCOMPARE(next.last().first().toInt(), 9);
    // One request each: the second one went to the new server and not to the old one as well.
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(other.requests().size(), 1);

    // The settings object is shared, so the address of the local server would otherwise outlast
    // this test.
    settings->setServiceUrl(QString());
    QCOMPARE(m_service->baseUrl(), QStringLiteral(KERBO_SERVICE_URL));
}

// QPixmap needs a GUI application object, so the variant without a GUI would not do here.
QTEST_MAIN(TestKerboService)
#include "tst_kerboservice.moc"
