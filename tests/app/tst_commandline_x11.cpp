// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorprobe.h"
#include "kerbobus.h"
#include "kerbosettings.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <memory>

static void initKerboResources()
{
    Q_INIT_RESOURCE(kerbo);
}

// `Kerbo --capture ...` and a plain second `Kerbo` as a desktop's shortcut or a user at a
// terminal runs them, on the test's X display and session bus: the real program hands its
// request to the Kerbo that runs (here this test's own window), or starts one when none does.
class TestCommandLineX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void withNoKerboRunningOneStartsAndCaptures();
    void captureGoesToTheRunningKerbo_data();
    void captureGoesToTheRunningKerbo();
    void captureWhileEditingIsDropped();
    void secondKerboShowsTheSettingsAndEnds();

private:
    // This test's window becomes the session's Kerbo, as runKerbo() makes it.
    void startKerboHere();
    // Runs the real program to its end; its exit code, with what it wrote to stderr.
    static int kerbo(const QStringList& arguments, QByteArray* err = nullptr);
    static bool nameOwned();
    bool waitForEditor() const;

    std::unique_ptr<KerboBus> m_bus;
    std::unique_ptr<MainWindow> m_window;
};

void TestCommandLineX11::initTestCase()
{
    initKerboResources();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    // A returning user: no settings dialog comes up at start to take the focus.
    KerboSettings::instance()->setUsername(QStringLiteral("someone@example.com"));
}

void TestCommandLineX11::cleanup()
{
    m_window.reset();
    m_bus.reset();
    QTRY_VERIFY(!nameOwned());
}

void TestCommandLineX11::startKerboHere()
{
    m_bus = std::make_unique<KerboBus>();
    QVERIFY(m_bus->claim());
    QVERIFY(nameOwned());
    m_window = std::make_unique<MainWindow>();
    m_bus->setWindow(m_window.get());
}

int TestCommandLineX11::kerbo(const QStringList& arguments, QByteArray* err)
{
    QProcess process;
    process.start(KERBO_PROGRAM, arguments);
    // With the event loop running: the request it hands over comes to this process.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (err)
        *err = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool TestCommandLineX11::nameOwned()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(KerboBus::serviceName());
}

bool TestCommandLineX11::waitForEditor() const
{
    return QTest::qWaitFor(
        [&] {
            return m_window->isActiveWindow() &&
                   m_window->geometry() == QGuiApplication::primaryScreen()->geometry();
        },
        10000);
}

void TestCommandLineX11::withNoKerboRunningOneStartsAndCaptures()
{
    QVERIFY(!nameOwned());
    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(KERBO_PROGRAM, {"--capture", "region"});
    QVERIFY(first.waitForStarted());
    // It stays: it is the session's Kerbo now, editing the region it was started for.
    QTRY_VERIFY_WITH_TIMEOUT(nameOwned(), 20000);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto editorShown = [&] {
        QProcess xdotool;
        xdotool.start("xdotool", {"search", "--onlyvisible", "--classname", "^Kerbo$"});
        xdotool.waitForFinished(10000);
        for (const QByteArray& id : xdotool.readAllStandardOutput().split('\n')) {
            QProcess geometry;
            geometry.start("xdotool", {"getwindowgeometry", "--shell", QString::fromLatin1(id)});
            geometry.waitForFinished(10000);
            const QByteArray shell = geometry.readAllStandardOutput();
            if (!id.isEmpty() &&
                shell.contains("WIDTH=" + QByteArray::number(screen.width()) + '\n') &&
                shell.contains("HEIGHT=" + QByteArray::number(screen.height()) + '\n'))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(editorShown(), 20000);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

void TestCommandLineX11::captureGoesToTheRunningKerbo_data()
{
    QTest::addColumn<QString>("capture");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("currentTool");
    QTest::addColumn<bool>("cropInForce");
    QTest::newRow("screen") << "screen" << int(LayerManager::Pen) << "penBtn" << false;
    QTest::newRow("region") << "region" << int(LayerManager::Crop) << "cropBtn" << true;
    QTest::newRow("window") << "window" << int(LayerManager::Pen) << "penBtn" << true;
}

void TestCommandLineX11::captureGoesToTheRunningKerbo()
{
    QFETCH(QString, capture);
    QFETCH(int, state);
    QFETCH(QString, currentTool);
    QFETCH(bool, cropInForce);
    startKerboHere();

    QByteArray err;
    QCOMPARE(kerbo({"--capture", capture}, &err), 0);
    QCOMPARE(err, QByteArray());
    QVERIFY(waitForEditor());
    const EditorProbe editor(m_window.get());
    QCOMPARE(int(editor.canvas()->state()), state);
    QCOMPARE(editor.disabledTools(), QStringList{currentTool});
    QCOMPARE(editor.cropInForce(), cropInForce);
}

// As with a hot key: a shortcut pressed while the user annotates must not throw the work away.
void TestCommandLineX11::captureWhileEditingIsDropped()
{
    startKerboHere();
    QCOMPARE(kerbo({"--capture", "region"}), 0);
    QVERIFY(waitForEditor());
    const EditorProbe editor(m_window.get());
    editor.drag(QPoint(300, 250), QPoint(400, 300));
    const Layer* background = editor.canvas()->layers().first();

    QCOMPARE(kerbo({"--capture", "screen"}), 0);
    // Taken when the program ended; it runs at the event loop's next turn.
    QCoreApplication::processEvents();
    QCOMPARE(editor.canvas()->layers().first(), background);
    QCOMPARE(editor.canvas()->state(), LayerManager::Crop);
    QVERIFY(m_window->isActiveWindow());
}

void TestCommandLineX11::secondKerboShowsTheSettingsAndEnds()
{
    startKerboHere();
    QWidget* settings = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("SettingsDialog"))
            settings = widget;
    }
    QVERIFY(settings);
    QVERIFY(!settings->isVisible());

    QByteArray err;
    // Ended, with no tray icon or hot keys of its own left behind.
    QCOMPARE(kerbo({}, &err), 0);
    QCOMPARE(err, QByteArray("Kerbo already runs in this session: it shows its settings now.\n"));
    QTRY_VERIFY(settings->isVisible());
    QVERIFY(nameOwned());
    settings->hide();
}

QTEST_MAIN(TestCommandLineX11)
#include "tst_commandline_x11.moc"
