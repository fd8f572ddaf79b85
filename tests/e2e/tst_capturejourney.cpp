// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerboserverfixture.h"

#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

// The product's main job as a new user meets it, on a real X display with a window manager and
// a tray: the first start asks for the account, a region is captured and annotated, Shift+Escape
// uploads it, and the address that Kerbo shows serves the picture.
class TestCaptureJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstStartCaptureUploadAndCopyTheAddress();

private:
    static QString run(const QString& program, const QStringList& arguments);
    static QString xdotool(const QStringList& arguments) { return run("xdotool", arguments); }
    // The id of the visible window with exactly this title, or "" when there is none.
    static QString visibleWindow(const QString& title);
    // The editor: the visible window titled "Kerbo" that covers the screen (the tray icon's
    // window may carry the same title).
    static QString editorWindow();
    // Clicks at a point of the window's own area, wherever the window manager put it.
    static void clickIn(const QString& window, const QPoint& point);
    static void drag(const QPoint& from, const QPoint& to);
    static QString storedUsername();
    // The body of a successful GET, or nothing.
    static QByteArray fetch(const QUrl& url);

    KerboServerFixture m_server;
    QProcess m_kerbo;
};

QString TestCaptureJourney::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        qWarning() << program << arguments << "did not finish";
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString TestCaptureJourney::visibleWindow(const QString& title)
{
    const QString ids = xdotool(
        {"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(title) + "$"});
    return ids.section('\n', 0, 0);
}

QString TestCaptureJourney::editorWindow()
{
    const QString screen = xdotool({"getdisplaygeometry"}).simplified();
    const QStringList ids =
        xdotool({"search", "--onlyvisible", "--name", "^Kerbo$"}).split('\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const QString geometry = xdotool({"getwindowgeometry", "--shell", id});
        const QString size = geometry.section("WIDTH=", 1).section('\n', 0, 0) + " " +
                             geometry.section("HEIGHT=", 1).section('\n', 0, 0);
        if (size == screen)
            return id;
    }
    return QString();
}

void TestCaptureJourney::clickIn(const QString& window, const QPoint& point)
{
    xdotool({"mousemove", "--sync", "--window", window, QString::number(point.x()),
             QString::number(point.y()), "click", "1"});
}

void TestCaptureJourney::drag(const QPoint& from, const QPoint& to)
{
    xdotool({"mousemove", "--sync", QString::number(from.x()), QString::number(from.y())});
    xdotool({"mousedown", "1"});
    // A few steps in between, as a hand would move, and the last one exactly on the target.
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    }
    xdotool({"mouseup", "1"});
}

QString TestCaptureJourney::storedUsername()
{
    return QSettings("Kerbo", "Kerbo").value("Username").toString();
}

QByteArray TestCaptureJourney::fetch(const QUrl& url)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(url));
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
        return {};
    const QByteArray body =
        reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    delete reply;
    return body;
}

void TestCaptureJourney::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs the test command's X display");
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
}

void TestCaptureJourney::cleanupTestCase()
{
    if (m_kerbo.state() != QProcess::NotRunning) {
        m_kerbo.terminate();
        if (!m_kerbo.waitForFinished(5000))
            m_kerbo.kill();
        m_kerbo.waitForFinished(5000);
    }
    m_server.stop();
}

void TestCaptureJourney::firstStartCaptureUploadAndCopyTheAddress()
{
    const QString email = "journey@example.org";
    const QString password = "correct horse";
    m_server.addUser(email, password, 0);

    m_kerbo.setProcessChannelMode(QProcess::ForwardedChannels);
    m_kerbo.start(KERBO_UNDER_TEST, {m_server.baseUrl()});
    QVERIFY(m_kerbo.waitForStarted());

    // First start: the settings dialog asks for the account.
    QString settings;
    QTRY_VERIFY_WITH_TIMEOUT(!(settings = visibleWindow("Kerbo Settings")).isEmpty(), 20000);
    // Into the e-mail field of the Connection tab; Tab moves on to the password.
    clickIn(settings, QPoint(190, 78));
    xdotool({"type", "--delay", "20", email});
    xdotool({"key", "Tab"});
    xdotool({"type", "--delay", "20", password});
    xdotool({"key", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow("Kerbo Settings").isEmpty(), 10000);
    // The account is stored once the service accepted it.
    QTRY_COMPARE_WITH_TIMEOUT(storedUsername(), email, 10000);

    // Ctrl+Super+R, a region, an arrow inside it, Shift+Escape.
    xdotool({"key", "ctrl+super+r"});
    QString editor;
    QTRY_VERIFY_WITH_TIMEOUT(!(editor = editorWindow()).isEmpty(), 10000);
    // The mouse and the keys go to the editor once it is the window in front.
    QTRY_COMPARE_WITH_TIMEOUT(xdotool({"getactivewindow"}), editor, 10000);
    const QPoint regionFrom(400, 300), regionTo(700, 500);
    drag(regionFrom, regionTo);
    xdotool({"key", "ctrl+a"});
    drag(QPoint(450, 350), QPoint(640, 440));
    xdotool({"key", "shift+Escape"});

    QString address;
    QTRY_VERIFY_WITH_TIMEOUT(!(address = visibleWindow("Kerbo Screenshot")).isEmpty(), 20000);
    QVERIFY(editorWindow().isEmpty());
    // "Copy to clipboard" sits at 58, 92 and is 142 by 23, below the address and the
    // "copy as soon as an upload is done" box.
    clickIn(address, QPoint(128, 103));
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow("Kerbo Screenshot").isEmpty(), 10000);

    QString url;
    QTRY_VERIFY_WITH_TIMEOUT(
        (url = run("xclip", {"-o", "-selection", "clipboard"})).startsWith(m_server.baseUrl()),
        10000);

    // The address is the screenshot's page; the picture is the PNG it shows.
    const QByteArray page = fetch(QUrl(url));
    QVERIFY2(!page.isEmpty(), qPrintable(url));
    QByteArray body = page;
    if (!page.startsWith("\x89PNG")) {
        const QRegularExpressionMatch image =
            QRegularExpression("<img[^>]*src=\"([^\"]+)\"").match(QString::fromUtf8(page));
        QVERIFY2(image.hasMatch(), page.constData());
        body = fetch(QUrl(url).resolved(QUrl(image.captured(1))));
    }
    QVERIFY(body.startsWith("\x89PNG"));
    const QImage picture = QImage::fromData(body, "PNG");

    // The crop border is not part of the picture.
    const QSize region(regionTo.x() - regionFrom.x(), regionTo.y() - regionFrom.y());
    QCOMPARE(picture.size(), region - QSize(2, 2));
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            red += picture.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY2(red > 300, qPrintable(QString("%1 red pixels").arg(red)));
}

QTEST_MAIN(TestCaptureJourney)
#include "tst_capturejourney.moc"
