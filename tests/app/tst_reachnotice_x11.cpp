// SPDX-License-Identifier: GPL-3.0-or-later
#include "../desktop/frontwindow.h"
#include "editorprobe.h"
#include "kerbosettings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMessageBox>
#include <QtTest>

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

#include <memory>

static void initKerboResources()
{
    Q_INIT_RESOURCE(kerbo);
}

namespace {

// The desktop's notification service, played on a bus connection of its own.
class NotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    bool start()
    {
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("notices")));
        return m_bus->isConnected() &&
               m_bus->registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                     QDBusConnection::ExportAllSlots) &&
               m_bus->registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~NotificationService() override
    {
        if (m_bus) {
            m_bus->unregisterService(QStringLiteral("org.freedesktop.Notifications"));
            QDBusConnection::disconnectFromBus(QStringLiteral("notices"));
        }
    }

    QStringList bodies;
    QStringList actions;

public slots:
    uint Notify(const QString&, uint, const QString&, const QString&, const QString& body,
                const QStringList& actionList, const QVariantMap&, int)
    {
        bodies << body;
        actions = actionList;
        return uint(bodies.size());
    }

private:
    std::unique_ptr<QDBusConnection> m_bus;
};

// Another program that holds a key combination on the root window.
class OtherClient
{
public:
    OtherClient()
        : m_c(xcb_connect(nullptr, nullptr))
        , m_symbols(xcb_key_symbols_alloc(m_c))
    {}
    ~OtherClient()
    {
        xcb_key_symbols_free(m_symbols);
        xcb_disconnect(m_c);
    }
    bool grab(xcb_keysym_t keysym, uint16_t modifiers)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
        bool held = codes && *codes != XCB_NO_SYMBOL;
        for (xcb_keycode_t* k = codes; k && *k != XCB_NO_SYMBOL; ++k) {
            for (uint16_t lock :
                 {uint16_t(0), uint16_t(XCB_MOD_MASK_LOCK), uint16_t(XCB_MOD_MASK_2),
                  uint16_t(XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK)}) {
                held = held &&
                       !xcb_request_check(
                           m_c, xcb_grab_key_checked(m_c, false, root, modifiers | lock, *k,
                                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            }
        }
        std::free(codes);
        return held;
    }

private:
    xcb_connection_t* m_c;
    xcb_key_symbols_t* m_symbols;
};

QMessageBox* noticeWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("ReachNotice") && widget->isVisible())
            return qobject_cast<QMessageBox*>(widget);
    }
    return nullptr;
}

} // namespace

// A desktop that leaves part of Kerbo out of reach: no tray (stock GNOME), hot keys that
// another program holds. Kerbo says so, once, and how to reach it instead.
class TestReachNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initKerboResources();
        KerboSettings::instance()->setUsername(QStringLiteral("someone@example.com"));
        KerboSettings::instance()->setPassword(QStringLiteral("0cc175b9c0f1b6a831c399e269772661"));
    }

    void cleanup() { m_window.reset(); }

    // Without a notification service the notice is a small window of Kerbo's own; the hot
    // keys still capture and the notice's Settings opens the settings.
    void noTrayWithoutNotificationService()
    {
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        m_window = std::make_unique<MainWindow>();
        QTRY_VERIFY(noticeWindow());
        QCOMPARE(noticeWindow()->windowTitle(), QString("Kerbo"));
        const QString text = noticeWindow()->informativeText();
        for (const char* key : {"Ctrl+Super+D", "Ctrl+Super+R", "Ctrl+Super+W"})
            QVERIFY2(text.contains(QLatin1String(key)), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("kerbo --capture")));

        QPushButton* settings = nullptr;
        for (QAbstractButton* button : noticeWindow()->buttons()) {
            if (button->text() == QLatin1String("Settings"))
                settings = qobject_cast<QPushButton*>(button);
        }
        QVERIFY(settings);
        settings->click();
        QWidget* dialog = EditorProbe::topLevel(QStringLiteral("SettingsDialog"));
        QTRY_VERIFY(dialog->isVisible());
        // Put away only once the window manager has given it the focus, so that it cannot take
        // the focus back from the other program later.
        QTRY_VERIFY(dialog->isActiveWindow());
        dialog->hide();
        QTRY_VERIFY(!noticeWindow());

        FrontWindow front;
        QVERIFY(front.open(QRect(100, 100, 300, 200)));
        // As for a user, Kerbo sees the focus go before the key comes. The settings dialog,
        // just put away, may still get the focus back from the window manager once.
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (!QGuiApplication::focusWindow())
                    return true;
                front.activate();
                return false;
            },
            10000));
        FrontWindow::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+super+d")});
        QTRY_VERIFY(m_window->isVisible());
        QTRY_VERIFY(m_window->isActiveWindow());
        QVERIFY(!noticeWindow());
    }

    void noTrayThroughTheNotificationService()
    {
        NotificationService service;
        QVERIFY(service.start());
        m_window = std::make_unique<MainWindow>();
        QTRY_COMPARE(service.bodies.size(), 1);
        QVERIFY(service.bodies.first().contains(QLatin1String("Ctrl+Super+D")));
        QCOMPARE(service.actions.size(), 2);
        QCOMPARE(service.actions.at(1), QStringLiteral("Settings"));
        QCoreApplication::processEvents();
        QVERIFY(!noticeWindow());
    }

    // With a tray, only the combination another program holds is news, named as the user
    // presses it.
    void takenHotKeyIsNamed()
    {
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        OtherClient other;
        QVERIFY(other.grab(XK_r, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_4));
        NotificationService service;
        QVERIFY(service.start());
        m_window = std::make_unique<MainWindow>();
        QTRY_COMPARE(service.bodies.size(), 1);
        const QString body = service.bodies.first();
        QVERIFY2(body.contains(QLatin1String("Ctrl+Super+R is taken")), qPrintable(body));
        QVERIFY(body.contains(QLatin1String("kerbo --capture region")));
        QVERIFY(!body.contains(QLatin1String("Ctrl+Super+D")));
        QVERIFY(!body.contains(QLatin1String("Ctrl+Super+W")));
    }

private:
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(TestReachNotice)
#include "tst_reachnotice_x11.moc"
