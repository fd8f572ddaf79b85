// SPDX-License-Identifier: GPL-3.0-or-later
// The protocol Kerbo speaks, against the real kerbo-server: every request with the reply
// elements the client reads, pictures stored and served back, texts in any language.
#include "kerboserverfixture.h"
#include "serviceclient.h"
#include "testpictures.h"

#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Alice, Bob and Carol get account types 1, 0 and 4 in initTestCase. The rows of login_data and
// groups_data count on those types, so a change there changes the replies expected here.
const QString kAlice = QStringLiteral("alice@example.com");
const QString kBob = QStringLiteral("bob@example.com");
const QString kCarol = QStringLiteral("carol@example.com");
const QString kTeam = QStringLiteral("Team");
// Greek, a middle dot from Latin-1, Japanese and a character outside the BMP.
const QString kWorldTitle = QString::fromUtf8("Ωμάδα · 日本 😀");

QString passwordOf(const QString& email)
{
    return email.section('@', 0, 0) + QStringLiteral("-password");
}

} // namespace

// One service and one client serve all the tests, and Qt Test runs the private slots in the order
// they are declared here, so the order matters. Files, accounts and log lines left by one test are
// seen by the later ones, and the last slot searches the log that the earlier ones filled.
class TestServerProtocol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void login_data();
    void login();
    void groups_data();
    void groups();
    void uploadServedBackPixelForPixel();
    void uploadIntoGroupAndNonAsciiTexts();
    // Has to run before downloadsServeFiles: it expects version "0" while no version folder exists
    // and then "111", and the other test adds a folder 112.
    void version();
    void downloadsServeFiles();
    void pages_data();
    void pages();
    void signup();
    // Declared last so that the log already holds the requests of the other tests when it is
    // searched.
    void logHoldsNoSecrets();

private:
    ServiceClient::Reply groupsAs(const QString& sessionOf, const QString& user,
                                  const QString& password);

    KerboServerFixture m_server;
    // Made in initTestCase after start(), because it is built from the base URL of the running
    // service.
    std::unique_ptr<ServiceClient> m_client;
    int m_teamGroup = -1;
    int m_worldGroup = -1;
    int m_bobGroup = -1;
    // Password digests and session ids gathered as the tests go. logHoldsNoSecrets looks for
    // exactly these strings, so a session that is not appended here is not looked for.
    QStringList m_secrets;
};

void TestServerProtocol::initTestCase()
{
    QVERIFY(m_server.addUser(kAlice, passwordOf(kAlice), 1));
    QVERIFY(m_server.addUser(kBob, passwordOf(kBob), 0));
    QVERIFY(m_server.addUser(kCarol, passwordOf(kCarol), 4));
    // Alice's two groups are made in the order in which groups() expects them back. The check
    // below that the second id is the larger one makes sure the ids rise in that order too.
    m_teamGroup = m_server.addGroup(kAlice, kTeam);
    m_worldGroup = m_server.addGroup(kAlice, kWorldTitle);
    m_bobGroup = m_server.addGroup(kBob, QStringLiteral("Bob's"));
    QVERIFY(m_teamGroup > 0 && m_worldGroup > m_teamGroup && m_bobGroup > 0);
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    m_client = std::make_unique<ServiceClient>(m_server.baseUrl());
    // The digest is what the log-in request carries in its query, so the digest, not the typed
    // password, is the string that could turn up in a logged request line.
    for (const QString& email : {kAlice, kBob, kCarol}) {
        m_secrets << KerboServerFixture::passwordDigest(passwordOf(email));
    }
}

void TestServerProtocol::login_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("accountType"); // null: refused with a message

    const QString aliceDigest = KerboServerFixture::passwordDigest(passwordOf(kAlice));
    QTest::newRow("right password") << kAlice << aliceDigest << "1";
    // The account is found whatever the case of the e-mail, and the next row shows the same for
    // the hexadecimal digits of the digest.
    QTest::newRow("e-mail in other case") << "ALICE@Example.com" << aliceDigest << "1";
    QTest::newRow("digest in upper case") << kAlice << aliceDigest.toUpper() << "1";
    QTest::newRow("account type 0")
        << kBob << KerboServerFixture::passwordDigest(passwordOf(kBob)) << "0";
    QTest::newRow("wrong password")
        << kAlice << KerboServerFixture::passwordDigest("nope") << QString();
    // The service compares digests, so the typed "alice-password" is refused although it is the
    // right password.
    QTest::newRow("typed password instead of digest") << kAlice << passwordOf(kAlice) << QString();
    // An unknown e-mail gets the same text as a wrong password, so the reply does not tell which
    // accounts exist.
    QTest::newRow("unknown e-mail")
        << "nobody@example.com" << KerboServerFixture::passwordDigest("x") << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestServerProtocol::login()
{
    QFETCH(QString, email);
    QFETCH(QString, digest);
    QFETCH(QString, accountType);

    // A refused log-in has status 200 as well. The client tells the outcomes apart by the
    // elements: "message" without "login", or "login" without "message".
    const auto reply = m_client->get("/api2/user/login", {{"email", email}, {"password", digest}});
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.header("Content-Type").startsWith("application/xml"));
    if (accountType.isNull()) {
        QCOMPARE(reply.element("message"), QStringLiteral("Wrong e-mail or password"));
        QVERIFY(reply.element("login").isNull());
        return;
    }
    QVERIFY(reply.element("message").isNull());
    const QString session = reply.element("login");
    // A session id is 64 lower-case hexadecimal digits, the form that the made-up session of
    // groups_data imitates.
    QVERIFY2(QRegularExpression("^[0-9a-f]{64}$").match(session).hasMatch(), qPrintable(session));
    QCOMPARE(reply.element("accountType"), accountType);
    m_secrets << session;
    // Every log-in opens a session of its own.
    const auto again = m_client->get("/api2/user/login", {{"email", email}, {"password", digest}});
    QVERIFY(again.element("login") != session);
    m_secrets << again.element("login");
}

// A sessionOf with an "@" is logged in first, with that account's own password, and the fresh
// session id is used. Anything else is sent as the id itself, such as 64 times "a" or an empty
// string. The user and password go into the request separately, so a row can pair one account's
// session with another's credentials.
ServiceClient::Reply TestServerProtocol::groupsAs(const QString& sessionOf, const QString& user,
                                                  const QString& password)
{
    QString session = sessionOf;
    if (sessionOf.contains('@')) {
        session = m_client->login(sessionOf, passwordOf(sessionOf));
        m_secrets << session;
    }
    // A null password is passed on as a null string and not hashed, because the digest of an empty
    // text is itself a non-empty string and the row without credentials would then send some.
    return m_client->get("/api2/groups", {{"sessionId", session}}, user,
                         password.isNull() ? QString()
                                           : KerboServerFixture::passwordDigest(password));
}

void TestServerProtocol::groups_data()
{
    QTest::addColumn<QString>("sessionOf"); // an e-mail to log in, or a literal session id
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("message");

    const QStringList none;
    QTest::newRow("account with groups")
        << kAlice << kAlice << passwordOf(kAlice) << QStringList{kTeam, kWorldTitle} << QString();
    // An account that has no group still gets one title, "No group", rather than an empty list.
    QTest::newRow("account type 4 without groups")
        << kCarol << kCarol << passwordOf(kCarol) << QStringList{"No group"} << QString();
    // Bob's session and password are both right here; it is the account type that is refused.
    QTest::newRow("account type 0")
        << kBob << kBob << passwordOf(kBob) << none << "This account cannot use upload groups";
    // Both halves are valid on their own. The request is refused because the session and the
    // credentials belong to different accounts.
    QTest::newRow("credentials of another account")
        << kAlice << kBob << passwordOf(kBob) << none << "Wrong e-mail or password";
    QTest::newRow("wrong password")
        << kAlice << kAlice << "guess" << none << "Wrong e-mail or password";
    QTest::newRow("no credentials")
        << kAlice << QString() << QString() << none << "Wrong e-mail or password";
    // The id has the length and the digits of a real one, so it cannot be told from a live session
    // by its form.
    QTest::newRow("made-up session") << QString(64, 'a') << kAlice << passwordOf(kAlice) << none
                                     << "Your session has expired. Please log in again.";
    QTest::newRow("empty session") << QString() << kAlice << passwordOf(kAlice) << none
                                   << "Your session has expired. Please log in again.";
}

void TestServerProtocol::groups()
{
    QFETCH(QString, sessionOf);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QStringList, titles);
    QFETCH(QString, message);

    const auto reply = groupsAs(sessionOf, user, password);
    QCOMPARE(reply.status, 200);
    // QString treats null and empty as equal, so the QString() of the accepted rows matches a
    // reply that has no message element.
    QCOMPARE(reply.element("message"), message);
    QCOMPARE(reply.elements("title"), titles);
    // The ids are compared for the one row that has real groups. They must come in the same order
    // as the titles, since the client pairs the two lists.
    if (titles == QStringList{kTeam, kWorldTitle}) {
        QCOMPARE(reply.elements("id"),
                 (QStringList{QString::number(m_teamGroup), QString::number(m_worldGroup)}));
    }
    // The client decodes replies as Latin-1: only ASCII may travel.
    for (char c : reply.body) {
        // The cast is needed where char is signed: a byte such as 0xCE would be negative there and
        // pass the comparison. As kWorldTitle still has to arrive intact, its characters must
        // travel as ASCII escapes.
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
    }
}

void TestServerProtocol::uploadServedBackPixelForPixel()
{
    const QByteArray png = TestPictures::pngWithPlusAndSlash(97, 61);
    const QString session = m_client->login(kBob, passwordOf(kBob));
    m_secrets << session;
    // The title and the description hold markup and a line break on purpose; the checks on the
    // page below look for their escaped form.
    const auto reply = m_client->upload(kBob, passwordOf(kBob), session, png, "A <b>bold</b> title",
                                        "line one\nline two & <script>x</script>");
    QVERIFY(reply.element("message").isNull());
    const QString url = reply.element("url");
    QVERIFY2(url.startsWith(m_server.baseUrl() + "/s/"), qPrintable(reply.body));

    // The reply's URL is the address of the page, and the picture lies at the same path with
    // ".png" behind it.
    const auto picture = m_client->getRaw(QUrl(url).path() + ".png");
    QCOMPARE(picture.status, 200);
    QCOMPARE(picture.header("Content-Type"), QByteArray("image/png"));
    QCOMPARE(picture.header("X-Content-Type-Options"), QByteArray("nosniff"));
    QCOMPARE(picture.body, png);
    const QImage served = QImage::fromData(picture.body, "PNG");
    // QImage compares formats as well as pixels, so both sides are brought to one format before
    // they are compared.
    QCOMPARE(served.convertToFormat(QImage::Format_ARGB32),
             QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32));

    const auto page = m_client->getRaw(QUrl(url).path());
    QCOMPARE(page.status, 200);
    QVERIFY(page.header("Content-Type").startsWith("text/html"));
    QVERIFY(page.header("Content-Security-Policy").contains("default-src 'none'"));
    const QString html = QString::fromUtf8(page.body);
    QVERIFY(html.contains("A &lt;b&gt;bold&lt;/b&gt; title"));
    QVERIFY(html.contains("&lt;script&gt;x&lt;/script&gt;"));
    // Not one script tag may be in the page, neither the one from the description nor one of the
    // page's own.
    QVERIFY(!html.contains("<script"));
    // The last part of the path is the picture's id: "/s/abc" gives "abc", and the page must refer
    // to "abc.png".
    QVERIFY(html.contains(QUrl(url).path().section('/', -1) + ".png"));
}

void TestServerProtocol::uploadIntoGroupAndNonAsciiTexts()
{
    const QString session = m_client->login(kAlice, passwordOf(kAlice));
    m_secrets << session;
    const QString title = QString::fromUtf8("Überblick — 概要 ✓");
    const QString description = QString::fromUtf8("Ελληνικά\nрусский 🙂");
    const auto reply = m_client->upload(kAlice, passwordOf(kAlice), session,
                                        TestPictures::png(TestPictures::noise(40, 30, 7)), title,
                                        description, m_worldGroup);
    const QString url = reply.element("url");
    // The URL is checked before the page is fetched, so a refused upload shows the reply's body
    // instead of a puzzling failure further down.
    QVERIFY2(!url.isEmpty(), qPrintable(reply.body));
    const QString html = QString::fromUtf8(m_client->getRaw(QUrl(url).path()).body);
    // Unlike the XML replies, the page carries these characters as plain UTF-8, and the line break
    // of the description is still in the markup.
    QVERIFY(html.contains(title));
    QVERIFY(html.contains(description));
}

void TestServerProtocol::version()
{
    // The folder is read on every request: a new version shows without a restart.
    QCOMPARE(m_client->getRaw("/api2/version?").element("version"), QStringLiteral("0"));
    // Of the four entries only 109 and 111 are folders with a number for a name. "beta" is no
    // number and 999 is a file, so the highest version is 111 and not 999.
    QVERIFY(m_server.addDownload("versions/109/linux/update.xml", "<update/>"));
    QVERIFY(m_server.addDownload("versions/111/linux/update.xml", "<update/>"));
    QVERIFY(m_server.addDownload("versions/beta/linux/update.xml", "<update/>"));
    QVERIFY(m_server.addDownload("versions/999", "a file, not a folder"));
    const auto reply = m_client->getRaw("/api2/version?");
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.element("version"), QStringLiteral("111"));
}

void TestServerProtocol::downloadsServeFiles()
{
    const QByteArray script = "<update><current><download url=\"Kerbo\" path=\"Kerbo\"/>"
                              "</current></update>";
    QByteArray program(300000, '\0');
    for (int i = 0; i < program.size(); ++i) {
        // Seven is odd, so i * 7 taken modulo 256 runs through all 256 byte values before it
        // repeats. Zero bytes, line ends and bytes above 0x7F are all in the file, so treating it
        // as text would change it.
        program[i] = static_cast<char>(i * 7);
    }
    QVERIFY(m_server.addDownload("versions/112/linux/update.xml", script));
    QVERIFY(m_server.addDownload("versions/112/linux/Kerbo", program));

    // The updater asks for the script with a lone "?" behind it.
    const auto reply = m_client->getRaw("/downloads/versions/112/linux/update.xml?");
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, script);
    const auto file = m_client->getRaw("/downloads/versions/112/linux/Kerbo");
    QCOMPARE(file.status, 200);
    QCOMPARE(file.body, program);
    QCOMPARE(m_client->getRaw("/downloads/versions/112/linux/missing").status, 404);
    // A folder is answered like a missing file, so its contents are not listed.
    QCOMPARE(m_client->getRaw("/downloads/versions/112/linux/").status, 404);
}

void TestServerProtocol::pages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("contains");

    QTest::newRow("help") << "/help" << 200 << "Ctrl+Super+R";
    QTest::newRow("help with query") << "/help?" << 200 << "Ctrl+Super+R";
    QTest::newRow("signup") << "/signup" << 200 << "<form method=\"post\" action=\"/signup\">";
    QTest::newRow("forgot") << "/forgot" << 200 << "kerbo-server user passwd";
    QTest::newRow("start page") << "/" << 200 << "/signup";
    QTest::newRow("unknown page") << "/nothing-here" << 404 << "Not found";
    QTest::newRow("unknown screenshot") << "/s/AAAAAAAAAAAAAAAA" << 404 << "no screenshot";
}

void TestServerProtocol::pages()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, contains);

    const auto reply = m_client->getRaw(path);
    QCOMPARE(reply.status, status);
    // The rows for unknown addresses come through here too, so a 404 page needs the same content
    // type and the same policy as a normal one.
    QVERIFY(reply.header("Content-Type").startsWith("text/html; charset=utf-8"));
    QVERIFY(reply.header("Content-Security-Policy").contains("default-src 'none'"));
    QVERIFY2(QString::fromUtf8(reply.body).contains(contains), reply.body.constData());
    // The page's one style sheet is what the policy allows.
    QCOMPARE(m_client->getRaw("/style.css").status, 200);
}

void TestServerProtocol::signup()
{
    // The "+" is deliberate: in a form a bare plus stands for a space, so the address survives
    // only if it is escaped on the way out and decoded on the way in.
    const QString email = QStringLiteral("dora+kerbo@example.com");
    const auto form = [&](const QString& password, const QString& again) {
        return m_client->post(
            "/signup", ServiceClient::encode(
                           {{"email", email}, {"password", password}, {"password2", again}}));
    };
    QVERIFY(QString::fromUtf8(form("short", "short").body).contains("at least 8 characters"));
    QVERIFY(QString::fromUtf8(form("long enough", "different").body).contains("differ"));
    // Neither of the two refused forms may have made the account. This has to be asked before the
    // form that succeeds.
    QVERIFY(m_client->login(email, "long enough").isEmpty());

    const auto created = form("long enough", "long enough");
    QCOMPARE(created.status, 200);
    QVERIFY(QString::fromUtf8(created.body).contains("is ready"));
    QVERIFY(!m_client->login(email, "long enough").isEmpty());

    // The same form a second time meets the account just made, and the right password does not
    // change the refusal.
    QVERIFY(QString::fromUtf8(form("long enough", "long enough").body).contains("already exists"));

    // The e-mail would close a quoted attribute and open a tag if the form repeated it unescaped.
    // Both passwords have exactly eight characters and agree, so the address is the one thing left
    // to refuse.
    const auto hostile =
        m_client->post("/signup", ServiceClient::encode({{"email", "\"><script>alert(1)</script>"},
                                                         {"password", "12345678"},
                                                         {"password2", "12345678"}}));
    QVERIFY(!hostile.body.contains("<script>"));
    QVERIFY(hostile.body.contains("not a valid e-mail address"));
}

void TestServerProtocol::logHoldsNoSecrets()
{
    const QString log = m_server.log();
    // The log-in requests must be in the log. Without this check an empty log would pass the
    // search below.
    QVERIFY(log.contains("/api2/user/login"));
    for (const QString& secret : std::as_const(m_secrets)) {
        // An empty string is contained in every text, so a session id from a log-in that failed
        // would be reported as a leak.
        if (!secret.isEmpty()) {
            // The case is ignored because the service also accepts a digest in upper case, and one
            // logged in that form would give away just as much.
            QVERIFY2(!log.contains(secret, Qt::CaseInsensitive), qPrintable(secret));
        }
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestServerProtocol)
#include "tst_serverprotocol.moc"
