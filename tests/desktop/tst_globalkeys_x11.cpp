// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontwindow.h"
#include "globalkeys.h"

#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <X11/keysym.h>

#include <cstdlib>

namespace {

using HotKey = QPair<quint32, quint32>;

constexpr quint32 kCtrlWin = GlobalKeys::ModControl | GlobalKeys::ModWin;
constexpr quint32 kKeyD = 0x44, kKeyR = 0x52, kKeyW = 0x57;
// Pressed last in a sequence: once it has arrived, anything the keys before it produced has
// arrived too, since the X server delivers events in order.
constexpr quint32 kSentinel = 0x7B; // F12

QList<HotKey> received(const QSignalSpy& spy)
{
    QList<HotKey> keys;
    for (const QList<QVariant>& args : spy)
        keys.append({args.at(0).toUInt(), args.at(1).toUInt()});
    return keys;
}

// A second X client, to hold grabs of its own and to read the keyboard state.
class OtherClient
{
public:
    OtherClient()
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root)
        , m_symbols(xcb_key_symbols_alloc(m_connection))
    {}
    ~OtherClient()
    {
        xcb_key_symbols_free(m_symbols);
        xcb_disconnect(m_connection);
    }

    bool grab(xcb_keysym_t keysym, uint16_t modifiers)
    {
        return forEachKeycode(keysym, [&](xcb_keycode_t keycode) {
            return !xcb_request_check(
                m_connection, xcb_grab_key_checked(m_connection, false, m_root, modifiers, keycode,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        });
    }

    void ungrab(xcb_keysym_t keysym, uint16_t modifiers)
    {
        forEachKeycode(keysym, [&](xcb_keycode_t keycode) {
            xcb_ungrab_key(m_connection, keycode, m_root, modifiers);
            return true;
        });
        xcb_aux_sync();
    }

    // The modifier bits the X server reports with every key press, locks included.
    uint16_t modifierState()
    {
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr);
        const uint16_t state = reply ? reply->mask & 0xFF : 0;
        std::free(reply);
        return state;
    }

private:
    template <typename F> bool forEachKeycode(xcb_keysym_t keysym, F f)
    {
        xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(m_symbols, keysym);
        bool ok = keycodes && *keycodes != XCB_NO_SYMBOL;
        for (xcb_keycode_t* k = keycodes; k && *k != XCB_NO_SYMBOL; ++k)
            ok = f(*k) && ok;
        std::free(keycodes);
        return ok;
    }
    void xcb_aux_sync()
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    xcb_key_symbols_t* m_symbols;
};

} // namespace

class TestGlobalKeysX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_front.open(QRect(200, 150, 320, 240)));
        for (quint32 key : {kKeyD, kKeyR, kKeyW, kSentinel})
            QVERIFY(GlobalKeys::instance()->registerHotKey(key, kCtrlWin));
    }

    void cleanup()
    {
        // The X server outlives this test; leave the locks as they were found.
        for (const QString& lock : std::as_const(m_locksOn))
            toggle(lock);
        m_locksOn.clear();
        if (!m_restoreLayout.isEmpty())
            QVERIFY(setKeyboardLayout(std::exchange(m_restoreLayout, QString())));
    }

    void pressWhileAnotherWindowHasTheFocus_data()
    {
        QTest::addColumn<QStringList>("locks");
        QTest::newRow("no lock") << QStringList();
        QTest::newRow("Num Lock") << QStringList{QStringLiteral("Num_Lock")};
        QTest::newRow("Caps Lock") << QStringList{QStringLiteral("Caps_Lock")};
        QTest::newRow("Num Lock and Caps Lock")
            << QStringList{QStringLiteral("Num_Lock"), QStringLiteral("Caps_Lock")};
    }

    void pressWhileAnotherWindowHasTheFocus()
    {
        QFETCH(QStringList, locks);
        for (const QString& lock : locks) {
            const uint16_t before = m_other.modifierState();
            toggle(lock);
            m_locksOn << lock;
            QTRY_VERIFY2(m_other.modifierState() != before, qPrintable(lock + " did not lock"));
        }
        QVERIFY(m_front.activate());

        QSignalSpy spy(GlobalKeys::instance(), &GlobalKeys::onkeypressed);
        for (const char* key : {"ctrl+super+d", "ctrl+super+r", "ctrl+super+w", "ctrl+super+F12"})
            FrontWindow::xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
        QTRY_COMPARE(spy.count(), 4);
        QCOMPARE(
            received(spy),
            (QList<HotKey>{
                {kKeyD, kCtrlWin}, {kKeyR, kCtrlWin}, {kKeyW, kCtrlWin}, {kSentinel, kCtrlWin}}));
        // The grab delivers the key without taking the focus from the other program.
        QCOMPARE(FrontWindow::activeWindow(), m_front.id());
    }

    // Not Super+D alone: openbox shows the desktop on it.
    void otherCombinationsAreNotCaught()
    {
        QSignalSpy spy(GlobalKeys::instance(), &GlobalKeys::onkeypressed);
        for (const char* key : {"shift+super+d", "ctrl+d", "ctrl+shift+super+d", "ctrl+alt+super+r",
                                "ctrl+super+e", "ctrl+super+F12"})
            FrontWindow::xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(received(spy), (QList<HotKey>{{kSentinel, kCtrlWin}}));
    }

    // Another client's grab of any lock variant refuses the whole combination, and the
    // variants that were free are given back rather than held as half a hot key.
    void combinationHeldByAnotherClient_data()
    {
        QTest::addColumn<uint16_t>("heldLock");
        QTest::newRow("plain") << uint16_t(0);
        QTest::newRow("Caps Lock variant") << uint16_t(XCB_MOD_MASK_LOCK);
    }

    void combinationHeldByAnotherClient()
    {
        QFETCH(uint16_t, heldLock);
        const uint16_t ctrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
        QVERIFY(m_other.grab(XK_F5, ctrlAlt | heldLock));

        const quint32 ctrlAltNative = GlobalKeys::ModControl | GlobalKeys::ModAlt;
        QVERIFY(!GlobalKeys::instance()->registerHotKey(0x74, ctrlAltNative));

        const uint16_t freeLock = heldLock ? 0 : XCB_MOD_MASK_LOCK;
        QVERIFY2(m_other.grab(XK_F5, ctrlAlt | freeLock), "a refused hot key kept a grab");
        m_other.ungrab(XK_F5, ctrlAlt | freeLock);
        m_other.ungrab(XK_F5, ctrlAlt | heldLock);

        // Once the other client lets go, the same combination registers.
        QVERIFY(GlobalKeys::instance()->registerHotKey(0x74, ctrlAltNative));
        QVERIFY(!m_other.grab(XK_F5, ctrlAlt | heldLock));
        GlobalKeys::instance()->unregisterHotKey(0x74, ctrlAltNative);
        QVERIFY(m_other.grab(XK_F5, ctrlAlt | heldLock));
        m_other.ungrab(XK_F5, ctrlAlt | heldLock);
    }

    // Held down past the keyboard's repeat delay, a hot key still reports one press.
    void heldHotKeyReportsOnePress()
    {
        QVERIFY(m_front.activate());
        QSignalSpy spy(GlobalKeys::instance(), &GlobalKeys::onkeypressed);
        FrontWindow::xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+super+d")});
        // The hold itself is what is tested: X starts repeating after 660 ms by default.
        QTest::qWait(1500);
        FrontWindow::xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+super+d")});
        FrontWindow::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+super+F12")});
        QTRY_COMPARE(received(spy).size(), 2);
        QCOMPARE(received(spy), (QList<HotKey>{{kKeyD, kCtrlWin}, {kSentinel, kCtrlWin}}));
        // Pressed again after letting go, it reports again.
        FrontWindow::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+super+d")});
        QTRY_COMPARE(received(spy).size(), 3);
    }

    void registeringTwiceKeepsOneHotKey()
    {
        QVERIFY(GlobalKeys::instance()->registerHotKey(kKeyD, kCtrlWin));
        QSignalSpy spy(GlobalKeys::instance(), &GlobalKeys::onkeypressed);
        FrontWindow::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+super+d")});
        FrontWindow::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+super+F12")});
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(received(spy), (QList<HotKey>{{kKeyD, kCtrlWin}, {kSentinel, kCtrlWin}}));
    }

    // The desktop may apply the user's layout after Kerbo started; the French map puts W on the
    // key that carries Z in the US one.
    void hotKeyFollowsANewKeyboardMap()
    {
        const QString layout = keyboardLayout();
        QVERIFY(!layout.isEmpty());
        m_restoreLayout = layout;
        QVERIFY(setKeyboardLayout(QStringLiteral("fr")));
        QVERIFY(m_front.activate());

        QSignalSpy spy(GlobalKeys::instance(), &GlobalKeys::onkeypressed);
        // Kerbo grabs the keys again once its event loop has seen the new map; until then a
        // press goes to the old key.
        const bool followed = QTest::qWaitFor(
            [&] {
                spy.clear();
                FrontWindow::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+super+w")});
                FrontWindow::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+super+F12")});
                (void)QTest::qWaitFor(
                    [&] {
                        return received(spy).contains({kSentinel, kCtrlWin});
                    },
                    500);
                return received(spy).contains({kKeyW, kCtrlWin});
            },
            10000);
        QVERIFY(followed);

        // The key that carried W before is free again.
        spy.clear();
        FrontWindow::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+super+z")});
        FrontWindow::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+super+F12")});
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(received(spy), (QList<HotKey>{{kSentinel, kCtrlWin}}));
    }

    void unregistrableCombinations_data()
    {
        QTest::addColumn<quint32>("key");
        QTest::addColumn<quint32>("mods");
        QTest::newRow("key 0") << quint32(0) << kCtrlWin;
        QTest::newRow("unknown virtual key") << quint32(0xE5) << kCtrlWin;
        QTest::newRow("unknown modifier bit") << kKeyD << quint32(kCtrlWin | 0x4000);
    }

    void unregistrableCombinations()
    {
        QFETCH(quint32, key);
        QFETCH(quint32, mods);
        QVERIFY(!GlobalKeys::instance()->registerHotKey(key, mods));
    }

private:
    static void toggle(const QString& lock) { FrontWindow::xdotool({QStringLiteral("key"), lock}); }

    static QString keyboardLayout()
    {
        QProcess query;
        query.start(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
        query.waitForFinished();
        for (const QString& line : QString::fromUtf8(query.readAllStandardOutput()).split('\n')) {
            if (line.startsWith(QLatin1String("layout:")))
                return line.mid(7).trimmed();
        }
        return QString();
    }

    static bool setKeyboardLayout(const QString& layout)
    {
        return QProcess::execute(QStringLiteral("setxkbmap"), {layout}) == 0;
    }

    FrontWindow m_front;
    OtherClient m_other;
    QStringList m_locksOn;
    QString m_restoreLayout;
};

QTEST_MAIN(TestGlobalKeysX11)
#include "tst_globalkeys_x11.moc"
