// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery as its user meets it: headless Chromium, driven over WebDriver by chromedriver,
// logs in, sees the thumbnails, copies an address and deletes a screenshot, against the real
// kerbo-server. Screenshots of the page at a desktop and a phone width are left beside the
// test program (gallery-desktop.png, gallery-phone.png) for a person to look at.
#include "kerboserverfixture.h"
#include "serviceclient.h"
#include "testpictures.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Drives a real browser through one long story in which each step builds on the state left by the
// step before. Browser turns plain calls into WebDriver requests: request() sends JSON to
// chromedriver and waits for the reply, command() adds the session and unwraps the result, and the
// small methods build on command(). Browser::start() has to succeed first, as it sets the port and
// the session. Pictures are uploaded through ServiceClient, which also checks the service's side
// after a delete. Pages change some time after a click, so such checks poll.
const QString kAlice = QStringLiteral("alice@example.com");
const QString kPassword = QStringLiteral("a good password");

// Port 0 lets the system choose. The probe closes when the function returns, which leaves the port
// for chromedriver to bind.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A screenshot-like picture: a window with a title bar and some lines of "text" (bars: a
// test without a GUI application has no fonts).
QByteArray windowPicture(const QColor& accent, int seed)
{
    QImage image(1280, 800, QImage::Format_RGB32);
    image.fill(QColor(236, 239, 244));
    QPainter p(&image);
    p.fillRect(80, 60, 1120, 680, Qt::white);
    p.fillRect(80, 60, 1120, 48, accent);
    p.fillRect(100, 76, 260, 16, Qt::white);
    for (int i = 0; i < 14; ++i) {
        // The bars vary with row and seed but stay inside the window: 300 plus a remainder below
        // 700 gives at most 999, and 120 + 999 is left of the edge at 1200. With seed 0, row 1 is
        // 437 wide and row 6 is 300 + 822 % 700 = 422.
        p.fillRect(120, 150 + i * 38, 300 + ((i + seed) * 137) % 700, 14, QColor(160, 168, 180));
    }
    // Painting has to be finished before the image is read for encoding.
    p.end();
    return TestPictures::png(image);
}

// Speaks WebDriver to one chromedriver and its one browser session.
class Browser
{
public:
    // Ends the session while chromedriver is still there to close the browser, then stops the
    // driver and waits for it. This also runs when a failed check leaves the test early; after a
    // failed start there is no session and the first step is skipped.
    ~Browser()
    {
        if (!m_session.isEmpty()) {
            command("DELETE", "");
        }
        if (m_driver.state() != QProcess::NotRunning) {
            m_driver.kill();
            m_driver.waitForFinished(10000);
        }
    }

    // Starts chromedriver and a headless Chromium of its own profile; false with the reason
    // in `error`.
    bool start(const QString& profile, QString& error)
    {
        const QString driver = QStandardPaths::findExecutable("chromedriver");
        const QString chromium = QStandardPaths::findExecutable("chromium");
        if (driver.isEmpty() || chromium.isEmpty()) {
            error = "chromium and chromium-driver are not installed (scripts/install-deps.sh)";
            return false;
        }
        m_port = freePort();
        // Puts both output channels into one, so that readAll() below shows whatever the driver
        // had to say.
        m_driver.setProcessChannelMode(QProcess::MergedChannels);
        m_driver.start(driver, {QStringLiteral("--port=%1").arg(m_port)});
        if (!m_driver.waitForStarted(10000)) {
            error = "chromedriver did not start";
            return false;
        }
        // Waits for the driver to listen, however busy the machine is.
        QDeadlineTimer deadline(60000);
        bool ready = false;
        // Also stops when the driver exits, so a crash at start does not cost the whole minute.
        while (!ready && !deadline.hasExpired() && m_driver.state() == QProcess::Running) {
            // The answer has the form {"value": {"ready": true}}. While nothing listens yet,
            // request() returns an empty object, the lookups give an undefined value, and the loop
            // goes on.
            ready = request("GET", "/status", {}).value("value").toObject().value("ready") == true;
            if (!ready) {
                // Waits with the event loop running, so that the process state stays up to date.
                QTest::qWait(100);
            }
        }
        if (!ready) {
            error = "chromedriver is not ready: " + QString::fromUtf8(m_driver.readAll());
            return false;
        }
        // A scale factor of 1 makes page pixels and screenshot pixels the same size, whatever the
        // machine's display settings are.
        const QJsonObject options{
            {"binary", chromium},
            {"args", QJsonArray{"--headless=new", "--no-sandbox", "--disable-gpu",
                                "--disable-dev-shm-usage", "--no-first-run",
                                "--force-device-scale-factor=1", "--user-data-dir=" + profile,
                                "--window-size=1280,900"}}};
        const QJsonObject capabilities{
            {"capabilities",
             QJsonObject{{"alwaysMatch", QJsonObject{{"browserName", "chrome"},
                                                     {"goog:chromeOptions", options}}}}}};
        const QJsonObject session = request("POST", "/session", capabilities);
        m_session = session.value("value").toObject().value("sessionId").toString();
        // A refused session has no sessionId, so the empty string marks the failure and the whole
        // answer becomes the message.
        if (m_session.isEmpty()) {
            error = "no browser session: " + QString::fromUtf8(QJsonDocument(session).toJson());
            return false;
        }
        return true;
    }

    // Puts the session in front of the path and returns the "value" member in which WebDriver
    // wraps its results. An error arrives there too, as an object, so a caller that asks for a
    // string gets an empty one and can go on polling.
    QJsonValue command(const QByteArray& method, const QString& path, const QJsonObject& body = {})
    {
        return request(method, "/session/" + m_session + path, body).value("value");
    }

    void go(const QString& url) { command("POST", "/url", {{"url", url}}); }
    QString url() { return command("GET", "/url").toString(); }
    // The script is the body of a function in the page, so it has to use return to hand a value
    // back.
    QJsonValue run(const QString& script, const QJsonArray& args = {})
    {
        return command("POST", "/execute/sync", {{"script", script}, {"args", args}});
    }
    // For results that come later, such as promises: the script ends by calling the function it
    // finds as its last argument.
    QJsonValue runAsync(const QString& script)
    {
        return command("POST", "/execute/async", {{"script", script}, {"args", QJsonArray()}});
    }
    // Returns the driver's id for the first match, or an empty string when there is none. The long
    // key is the fixed name the WebDriver standard gives to element references.
    QString element(const QString& css)
    {
        const QJsonObject found =
            command("POST", "/element", {{"using", "css selector"}, {"value", css}}).toObject();
        return found.value("element-6066-11e4-a52e-4f735466cecf").toString();
    }
    // Looks the element up again on each call, because an id does not outlive the page it came
    // from.
    void type(const QString& css, const QString& text)
    {
        command("POST", "/element/" + element(css) + "/value", {{"text", text}});
    }
    void click(const QString& css) { command("POST", "/element/" + element(css) + "/click"); }
    void resize(int width, int height)
    {
        command("POST", "/window/rect", {{"width", width}, {"height", height}});
    }
    // The PNG arrives as Base64 text. A failed command gives a null image, for which save()
    // returns false.
    QImage screenshot()
    {
        const QByteArray png =
            QByteArray::fromBase64(command("GET", "/screenshot").toString().toLatin1());
        return QImage::fromData(png, "PNG");
    }
    // Runs a DevTools command in the browser.
    QJsonValue devtools(const QString& name, const QJsonObject& params)
    {
        return command("POST", "/goog/cdp/execute", {{"cmd", name}, {"params", params}});
    }

private:
    // Sends one request and waits for it in a nested event loop, which the network code needs in
    // order to make progress. A network error, a timeout or a body that is not JSON ends as an
    // empty object, so callers look for the member they need.
    QJsonObject request(const QByteArray& method, const QString& path, const QJsonObject& body)
    {
        QNetworkRequest r(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)));
        r.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // The transfer gives up after 60 seconds without data, which is sooner than the 90 seconds
        // waited below.
        r.setTransferTimeout(60000);
        QNetworkReply* reply =
            method == "GET" ? m_network.get(r)
                            : m_network.sendCustomRequest(r, method, QJsonDocument(body).toJson());
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // A reply that has finished already would not signal again, and waiting for it would take
        // the full time.
        if (!reply->isFinished()) {
            finished.wait(90000);
        }
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }

    QProcess m_driver;
    QNetworkAccessManager m_network;
    quint16 m_port = 0;
    // Empty until start() has a session; the destructor goes by it.
    QString m_session;
};

} // namespace

class TestServerGallery : public QObject
{
    Q_OBJECT

private slots:
    void logInSeeCopyAndDelete();
};

void TestServerGallery::logInSeeCopyAndDelete()
{
    KerboServerFixture server;
    QVERIFY(server.addUser(kAlice, kPassword));
    QVERIFY2(server.start(), qPrintable(server.log()));
    ServiceClient client(server.baseUrl());
    const QString session = client.login(kAlice, kPassword);
    const QList<QPair<QColor, QString>> shots = {
        {QColor(37, 99, 235), "Build failure on CI"},
        {QColor(22, 163, 74), "New settings dialog"},
        {QColor(220, 38, 38), "Crash report with a rather long title that has to wrap"},
        {QColor(147, 51, 234), "Design review"},
        {QColor(234, 88, 12), "Release notes"}};
    QStringList ids; // oldest first
    for (const auto& [accent, title] : shots) {
        // The number of ids so far is the index of this shot. It varies the bars and gives only
        // the second picture an expiry, 604800 seconds or seven days.
        const auto reply =
            client.uploadWith(kAlice, kPassword, session, windowPicture(accent, int(ids.size())),
                              {{"title", title}, {"expiresIn", ids.size() == 1 ? "604800" : "0"}});
        ids << QUrl(reply.element("url")).path().section('/', -1);
        QVERIFY2(!ids.last().isEmpty(), reply.body.constData());
    }

    // Declared before the browser and so destroyed after it: the driver is stopped before its
    // profile folder is removed.
    QTemporaryDir profile;
    Browser browser;
    QString error;
    QVERIFY2(browser.start(profile.path(), error), qPrintable(error));

    // Not logged in: the gallery sends the browser to the log-in page.
    browser.go(server.baseUrl() + "/gallery");
    QTRY_VERIFY_WITH_TIMEOUT(browser.url().endsWith("/login"), 20000);
    browser.type("#email", kAlice);
    browser.type("#password", kPassword);
    browser.click("button[type=submit]");
    QTRY_VERIFY2_WITH_TIMEOUT(browser.url().endsWith("/gallery"),
                              qPrintable(browser.url() + ": " +
                                         browser.run("return document.body.innerText").toString() +
                                         "\n" + server.log()),
                              20000);

    // Every thumbnail arrives, at its small size.
    const QString thumbsLoaded =
        "const images = [...document.querySelectorAll('.gallery img')];"
        "return images.length + ':' + images.every(i => i.complete && i.naturalWidth > 0) + ':' +"
        "Math.max(...images.map(i => i.naturalWidth));";
    // The text means five images, all loaded, the widest 320 pixels. An image that failed also
    // counts as complete, hence the check for a width above 0. The uploads are 1280 wide, so 320
    // shows that real thumbnails were sent and not pictures shrunk by the page.
    QTRY_COMPARE_WITH_TIMEOUT(browser.run(thumbsLoaded).toString(), QString("5:true:320"), 20000);
    QVERIFY(browser.run("return document.body.innerText").toString().contains("Design review"));

    const QString shotsDir = QStringLiteral(QT_TESTCASE_BUILDDIR);
    const QImage desktop = browser.screenshot();
    QVERIFY(!desktop.isNull());
    QVERIFY(desktop.save(shotsDir + "/gallery-desktop.png"));
    // Nothing sticks out sideways at either width.
    const QString noOverflow = "return document.documentElement.scrollWidth <= window.innerWidth";
    QCOMPARE(browser.run(noOverflow).toBool(), true);
    browser.resize(390, 844);
    // The page may take its new width a little after the command returns, and the overflow check
    // means nothing before that.
    QTRY_COMPARE(browser.run("return window.innerWidth").toInt(), 390);
    QCOMPARE(browser.run(noOverflow).toBool(), true);
    QVERIFY(browser.screenshot().save(shotsDir + "/gallery-phone.png"));
    browser.resize(1280, 900);

    // Copy: the address lands on the clipboard and the button says so.
    browser.devtools(
        "Browser.grantPermissions",
        {{"origin", server.baseUrl()},
         {"permissions", QJsonArray{"clipboardReadWrite", "clipboardSanitizedWrite"}}});
    const QString newest = ids.last();
    browser.click("#shot-" + newest + " button.copy");
    QTRY_COMPARE(
        browser.run("return document.querySelector('#shot-" + newest + " button.copy').textContent")
            .toString(),
        QString("Copied"));
    // Reading the clipboard gives a promise, so the async form is needed. A refusal comes back as
    // text that starts with "error: " and shows up in the comparison.
    const QString clipboard =
        browser
            .runAsync("const done = arguments[arguments.length - 1];"
                      "navigator.clipboard.readText().then(done, e => done('error: ' + e));")
            .toString();
    QCOMPARE(clipboard, server.baseUrl() + "/s/" + newest);

    // Delete, confirmed in the browser's dialog: the page comes back without it, with a notice,
    // and the picture is gone for everyone.
    const QString victim = ids.at(2);
    browser.click("#shot-" + victim + " button.danger");
    // The dialog is reached through WebDriver's alert commands, since the page cannot run scripts
    // while it is open. Until it appears the answer is an error object, whose string is empty, and
    // the poll continues.
    QTRY_VERIFY(browser.command("GET", "/alert/text").toString().startsWith("Delete this"));
    browser.command("POST", "/alert/accept");
    QTRY_VERIFY_WITH_TIMEOUT(browser.url().contains("done=deleted"), 20000);
    QVERIFY(browser.run("return document.body.innerText")
                .toString()
                .contains("The screenshot was deleted."));
    // Five were uploaded and one deleted.
    QCOMPARE(browser.run("return document.querySelectorAll('.gallery .item').length").toInt(), 4);
    QCOMPARE(browser.run("return !!document.getElementById('shot-" + victim + "')").toBool(),
             false);
    // Asked outside the browser, so neither its page nor its cache can answer.
    QCOMPARE(client.getRaw("/s/" + victim + ".png").status, 404);
    browser.go(server.baseUrl() + "/s/" + victim);
    QTRY_VERIFY(browser.run("return document.title").toString().startsWith("Not found"));

    // Log-out ends it: the gallery asks for the log-in again.
    browser.go(server.baseUrl() + "/gallery");
    // Still logged in at this point, so the later move to the log-in page is the work of the
    // log-out.
    QTRY_VERIFY(browser.url().endsWith("/gallery"));
    browser.click(".gallery-head button.secondary");
    QTRY_VERIFY_WITH_TIMEOUT(browser.url().endsWith("/login"), 20000);
    browser.go(server.baseUrl() + "/gallery");
    QTRY_VERIFY_WITH_TIMEOUT(browser.url().endsWith("/login"), 20000);
}

QTEST_GUILESS_MAIN(TestServerGallery)
#include "tst_servergallery.moc"
