// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerbosettings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <functional>

namespace {

// The tray of sway's bar as Kerbo meets it on the session bus: the StatusNotifierWatcher that
// items register with, and a host that shows them.
class Watcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    QStringList items() const { return m_items; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    // Qt's items name the bus name they own.
    void RegisterStatusNotifierItem(const QString& service) { m_items << service; }
    void RegisterStatusNotifierHost(const QString&) {}

public:
    QStringList m_items;
};

} // namespace

// swaybar 1.7 shows Kerbo's tray icon but opens nothing of its own: a click calls the item's
// Activate, the right button its ContextMenu. Either opens Kerbo's menu, in a window of its own
// on Wayland, where a menu cannot pop up without a window of Kerbo's under the pointer; sway
// floats it rather than tiling it across the output. The tray there also keeps the notice on
// reaching Kerbo away.
class TestWaylandTray : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void activateAndContextMenuOpenTheMenu_data();
    void activateAndContextMenuOpenTheMenu();

private:
    static QList<QJsonObject> kerboWindows();

    Watcher m_watcher;
    QProcess m_kerbo;
};

QList<QJsonObject> TestWaylandTray::kerboWindows()
{
    QProcess swaymsg;
    swaymsg.start("swaymsg", {"-r", "-t", "get_tree"});
    swaymsg.waitForFinished(20000);
    QList<QJsonObject> windows;
    const std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
        if (node.value("app_id").toString() == QLatin1String("org.kerbo.Kerbo"))
            windows << node;
        for (const char* children : {"nodes", "floating_nodes"})
            for (const QJsonValue& child : node.value(QLatin1String(children)).toArray())
                walk(child.toObject());
    };
    walk(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object());
    return windows;
}

void TestWaylandTray::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(
        bus.registerObject("/StatusNotifierWatcher", &m_watcher,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    QVERIFY(bus.registerService("org.kde.StatusNotifierWatcher"));
    // A returning user who has read the note on the keys: nothing opens at start.
    KerboSettings::instance()->setUsername(QStringLiteral("someone@example.com"));
    KerboSettings::instance()->setPassword(QStringLiteral("0cc175b9c0f1b6a831c399e269772661"));
    KerboSettings::instance()->setValue("WaylandShortcutsNoticeShown", "true");
    m_kerbo.setProcessChannelMode(QProcess::ForwardedChannels);
    m_kerbo.start(KERBO_UNDER_TEST,
                  {QString(), qEnvironmentVariable("KERBO_TEST_TMP") + "/handover.png"});
    QVERIFY(m_kerbo.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!m_watcher.m_items.isEmpty(), 20000);
}

void TestWaylandTray::cleanupTestCase()
{
    m_kerbo.kill();
    m_kerbo.waitForFinished();
}

void TestWaylandTray::activateAndContextMenuOpenTheMenu_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("left button") << "Activate";
    QTest::newRow("right button") << "ContextMenu";
}

void TestWaylandTray::activateAndContextMenuOpenTheMenu()
{
    QFETCH(QString, method);
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_watcher.m_items.first(), "/StatusNotifierItem", "org.kde.StatusNotifierItem", method);
    call << 10 << 10;
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);

    const auto menuAlone = [] {
        const QList<QJsonObject> windows = kerboWindows();
        return windows.size() == 1 && windows.first().value("name").toString() == "Kerbo" &&
               windows.first().value("type").toString() == "floating_con";
    };
    QTRY_VERIFY_WITH_TIMEOUT(menuAlone(), 20000);
    QProcess::execute("swaymsg", {"[app_id=\"org.kerbo.Kerbo\"] kill"});
    QTRY_VERIFY_WITH_TIMEOUT(kerboWindows().isEmpty(), 20000);
}

QTEST_MAIN(TestWaylandTray)
#include "tst_wayland_tray.moc"
