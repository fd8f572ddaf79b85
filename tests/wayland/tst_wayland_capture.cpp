// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerbosettings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QTest>

#include <functional>

// Kerbo in a Wayland session as a sway user meets it: no hot keys of its own, a one-time note
// on how to bind its commands, and `kerbo --capture ...` bound to the desktop's keys. The
// picture comes through the desktop portal, and what the editor hands over is what the output
// showed, pixel for pixel, as grim reads it. session.sh provides the session: its output at
// scale 1 or 2, and Kerbo on Wayland or on X11 through Xwayland (KERBO_TEST_KERBO_PLATFORM),
// where the picture must come from the portal all the same and not from Xwayland's empty root.
class TestWaylandCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstStartShowsOneWindowAtATime();
    void screenCaptureHandsOverWhatTheOutputShows();
    void windowCaptureCropsToTheWindowInFront();

private:
    static QByteArray
    run(const QString& program, const QStringList& arguments, int* exitCode = nullptr,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    static QJsonObject swayTree();
    static QJsonObject findNode(const QJsonObject& node,
                                const std::function<bool(const QJsonObject&)>& matches);
    static QRect rectOf(const QJsonObject& node);
    static QJsonObject kerboWindow(const QString& title = QString());
    static QList<QJsonObject> kerboWindows();
    static bool isKerbo(const QJsonObject& node);
    static QImage grim();
    // A rectangle of the output's logical pixels in grim's device pixels.
    static QRect device(const QRect& logical);
    static QProcessEnvironment kerboEnvironment();
    void startKerbo();
    // Runs the real program's --capture, waits for the editor to cover the output and leaves it
    // with Escape; the picture it handed over.
    QImage captureAndFinish(const QString& capture);

    QProcess m_kerbo;
    QString m_handover;
    QRasterWindow* m_client = nullptr;
};

namespace {
const QColor clientColour(0x30, 0x90, 0xc0);
// Logical; the output has its scale times as many device pixels.
const QSize outputSize(1280, 720);
int outputScale = 1;
// The title bar of the window in front, as session.sh sets it.
const QColor focusedTitle(0x28, 0x55, 0x77);
} // namespace

// A window of one known colour, tiled by sway across the output.
class ColourWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), clientColour);
    }
};

QByteArray TestWaylandCapture::run(const QString& program, const QStringList& arguments,
                                   int* exitCode, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

QJsonObject TestWaylandCapture::swayTree()
{
    return QJsonDocument::fromJson(run("swaymsg", {"-r", "-t", "get_tree"})).object();
}

QJsonObject TestWaylandCapture::findNode(const QJsonObject& node,
                                         const std::function<bool(const QJsonObject&)>& matches)
{
    if (matches(node))
        return node;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
            const QJsonObject found = findNode(child.toObject(), matches);
            if (!found.isEmpty())
                return found;
        }
    }
    return QJsonObject();
}

QRect TestWaylandCapture::rectOf(const QJsonObject& node)
{
    const QJsonObject r = node.value("rect").toObject();
    return QRect(r.value("x").toInt(), r.value("y").toInt(), r.value("width").toInt(),
                 r.value("height").toInt());
}

bool TestWaylandCapture::isKerbo(const QJsonObject& node)
{
    // A Wayland window names the desktop entry, an X11 one its class.
    return node.value("app_id").toString() == QLatin1String("org.kerbo.Kerbo") ||
           node.value("window_properties").toObject().value("class").toString() ==
               QLatin1String("Kerbo");
}

QJsonObject TestWaylandCapture::kerboWindow(const QString& title)
{
    return findNode(swayTree(), [&](const QJsonObject& node) {
        return isKerbo(node) && (title.isEmpty() || node.value("name").toString() == title);
    });
}

QList<QJsonObject> TestWaylandCapture::kerboWindows()
{
    QList<QJsonObject> windows;
    findNode(swayTree(), [&](const QJsonObject& node) {
        if (isKerbo(node))
            windows << node;
        return false;
    });
    return windows;
}

QImage TestWaylandCapture::grim()
{
    const QString path = qEnvironmentVariable("KERBO_TEST_TMP") + "/grim.png";
    int exitCode = -1;
    run("grim", {path}, &exitCode);
    return exitCode == 0 ? QImage(path).convertToFormat(QImage::Format_RGB32) : QImage();
}

QRect TestWaylandCapture::device(const QRect& logical)
{
    return QRect(logical.topLeft() * outputScale, logical.size() * outputScale);
}

QProcessEnvironment TestWaylandCapture::kerboEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", qEnvironmentVariable("KERBO_TEST_KERBO_PLATFORM"));
    return environment;
}

void TestWaylandCapture::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY2(!qEnvironmentVariableIsEmpty("SWAYSOCK"), "run through tests/wayland/session.sh");
    m_handover = qEnvironmentVariable("KERBO_TEST_TMP") + "/handover.png";

    m_client = new ColourWindow;
    m_client->setTitle("colour");
    m_client->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_client));
    const QJsonObject output = QJsonDocument::fromJson(run("swaymsg", {"-r", "-t", "get_outputs"}))
                                   .array()
                                   .first()
                                   .toObject();
    QCOMPARE(rectOf(output).size(), outputSize);
    outputScale = output.value("scale").toInt();
    QVERIFY(outputScale >= 1);
}

void TestWaylandCapture::cleanupTestCase()
{
    if (m_kerbo.state() != QProcess::NotRunning) {
        m_kerbo.kill();
        m_kerbo.waitForFinished();
    }
    delete m_client;
}

void TestWaylandCapture::startKerbo()
{
    m_kerbo.setProcessChannelMode(QProcess::ForwardedChannels);
    m_kerbo.setProcessEnvironment(kerboEnvironment());
    m_kerbo.start(KERBO_UNDER_TEST, {QString(), m_handover});
    QVERIFY(m_kerbo.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        QDBusConnection::sessionBus().interface()->isServiceRegistered("org.kerbo.Kerbo"), 20000);
}

void TestWaylandCapture::firstStartShowsOneWindowAtATime()
{
    // A new user: the settings to fill in first, alone, then the note on binding the keys,
    // then, with no tray in this session, the notice on how to reach Kerbo. Each comes once
    // the one before is put away, none half hidden under another.
    startKerbo();
    const auto showsAlone = [](const QString& title) {
        const QList<QJsonObject> windows = kerboWindows();
        return windows.size() == 1 && windows.first().value("name").toString() == title &&
               windows.first().value("visible").toBool();
    };
    const auto putAway = [](const QString& title) {
        run("swaymsg", {QString("[title=\"%1\"] kill").arg(title)});
    };
    QTRY_VERIFY_WITH_TIMEOUT(showsAlone("Kerbo Settings"), 20000);
    putAway("Kerbo Settings");
    QTRY_VERIFY_WITH_TIMEOUT(showsAlone("Kerbo"), 20000);
    QCOMPARE(KerboSettings::instance()->value("WaylandShortcutsNoticeShown"),
             QStringLiteral("true"));
    putAway("Kerbo");
    QTRY_VERIFY_WITH_TIMEOUT(showsAlone("Kerbo"), 20000);
    putAway("Kerbo");
    QTRY_VERIFY_WITH_TIMEOUT(kerboWindows().isEmpty(), 20000);

    // Without a tray, running kerbo again is the way to the settings.
    int exitCode = -1;
    run(KERBO_PROGRAM, {}, &exitCode, kerboEnvironment());
    QCOMPARE(exitCode, 0);
    QTRY_VERIFY_WITH_TIMEOUT(showsAlone("Kerbo Settings"), 20000);
    putAway("Kerbo Settings");
    QTRY_VERIFY_WITH_TIMEOUT(kerboWindows().isEmpty(), 20000);
    m_kerbo.kill();
    m_kerbo.waitForFinished();

    // A returning user (account and password kept) meets only the notice on reaching Kerbo:
    // the note on the keys was said once, and does not follow it.
    KerboSettings::instance()->setUsername(QStringLiteral("someone@example.com"));
    KerboSettings::instance()->setPassword(QStringLiteral("0cc175b9c0f1b6a831c399e269772661"));
    startKerbo();
    QTRY_VERIFY_WITH_TIMEOUT(showsAlone("Kerbo"), 20000);
    putAway("Kerbo");
    QTRY_VERIFY_WITH_TIMEOUT(kerboWindows().isEmpty(), 20000);
    QTest::qWait(1000);
    QVERIFY(kerboWindows().isEmpty());
}

QImage TestWaylandCapture::captureAndFinish(const QString& capture)
{
    QFile::remove(m_handover);
    int exitCode = -1;
    run(KERBO_PROGRAM, {"--capture", capture}, &exitCode, kerboEnvironment());
    if (exitCode != 0) {
        qWarning() << "kerbo --capture" << capture << "exited with" << exitCode;
        return QImage();
    }
    // Full screen on the output, and in front, so that Escape reaches it.
    const bool editorUp = QTest::qWaitFor(
        [] {
            const QJsonObject editor = kerboWindow();
            return editor.value("fullscreen_mode").toInt() == 1 &&
                   editor.value("focused").toBool() &&
                   rectOf(editor) == QRect(QPoint(0, 0), outputSize);
        },
        20000);
    if (!editorUp) {
        qWarning() << "the editor did not come up full screen:" << kerboWindow();
        return QImage();
    }
    // It shows the picture: the client window's colour in the middle of the output.
    const bool showsPicture = QTest::qWaitFor(
        [] {
            const QImage shown = grim();
            return !shown.isNull() &&
                   shown.pixelColor(QPoint(640, 500) * outputScale) == clientColour;
        },
        10000);
    if (!showsPicture) {
        qWarning() << "the editor does not show the picture";
        return QImage();
    }
    // A new virtual keyboard is in force only once its key map has reached the editor: wtype
    // waits a moment before the key, and presses again should the key still be lost.
    const bool handedOver = QTest::qWaitFor(
        [&] {
            run("wtype", {"-s", "300", "-k", "Escape"});
            return QTest::qWaitFor([&] { return QFile::exists(m_handover); }, 1000);
        },
        20000);
    if (!handedOver) {
        qWarning() << "Escape handed no picture over";
        return QImage();
    }
    const QImage picture = QImage(m_handover).convertToFormat(QImage::Format_RGB32);
    // The upload dialog logs in at once and, with no service here, says the log-in failed: the
    // last window the hand-over opens. Once it is there, the dialog and the message go, and the
    // colour window has the output again. (Put away earlier, on a busy machine the message
    // could still come afterwards and keep the focus.)
    // Kerbo's message boxes are all titled "Kerbo", as the editor is: the box is the one that
    // does not cover the output.
    const auto messageShown = [] {
        const QJsonObject box = kerboWindow("Kerbo");
        return !box.isEmpty() && box.value("fullscreen_mode").toInt() != 1;
    };
    if (!QTest::qWaitFor(messageShown, 20000))
        qWarning() << "no log-in message came up";
    for (const char* kerbo : {"[app_id=\"org.kerbo.Kerbo\"] kill", "[class=\"Kerbo\"] kill"})
        run("swaymsg", {kerbo});
    if (!QTest::qWaitFor([] { return kerboWindow().isEmpty(); }, 10000))
        qWarning() << "Kerbo still shows" << kerboWindow();
    return picture;
}

void TestWaylandCapture::screenCaptureHandsOverWhatTheOutputShows()
{
    // Only the colour window shows: Kerbo has nothing on screen between the captures.
    QTRY_VERIFY(kerboWindow().isEmpty());
    const QImage before = grim();
    QCOMPARE(before.size(), outputSize * outputScale);
    QCOMPARE(before.pixelColor(QPoint(640, 500) * outputScale), clientColour);

    const QImage picture = captureAndFinish("screen");
    QCOMPARE(picture.size(), outputSize * outputScale);
    QVERIFY(picture == before);
    // The portal (wlroots' writes /tmp/out.png) leaves its file behind; Kerbo removes it once it
    // has read the picture, so no capture stays on the disk that the user did not save.
    QVERIFY(!QFile::exists("/tmp/out.png"));
}

void TestWaylandCapture::windowCaptureCropsToTheWindowInFront()
{
    // Back to the client window, which sway tiles with its title bar.
    QTRY_VERIFY(!findNode(swayTree(), [](const QJsonObject& node) {
                     return node.value("name").toString() == QLatin1String("colour") &&
                            node.value("focused").toBool();
                 }).isEmpty());
    const QJsonObject client = findNode(swayTree(), [](const QJsonObject& node) {
        return node.value("name").toString() == QLatin1String("colour");
    });
    const int title = client.value("deco_rect").toObject().value("height").toInt();
    const QRect frame = rectOf(client).adjusted(0, -title, 0, 0);
    const QJsonObject view = client.value("window_rect").toObject();
    const QRect content = QRect(view.value("x").toInt(), view.value("y").toInt(),
                                view.value("width").toInt(), view.value("height").toInt())
                              .translated(rectOf(client).topLeft());
    QImage filled(device(content).size(), QImage::Format_RGB32);
    filled.fill(clientColour);
    // sway's tree says at once what has focus and what is gone; the output shows it only after
    // the next frames. What the window capture must give is that window alone, in front.
    QImage before;
    const auto showsItAlone = [&] {
        before = grim();
        return !before.isNull() &&
               before.pixelColor(QPoint(frame.center().x(), frame.top() + title / 2) *
                                 outputScale) == focusedTitle &&
               before.copy(device(content)) == filled;
    };
    QTRY_VERIFY_WITH_TIMEOUT(showsItAlone(), 10000);

    const QImage picture = captureAndFinish("window");
    // The window and its title bar, every device pixel of them.
    QCOMPARE(picture.size(), device(frame).size());
    QCOMPARE(picture, before.copy(device(frame)));
}

QTEST_MAIN(TestWaylandCapture)
#include "tst_wayland_capture.moc"
