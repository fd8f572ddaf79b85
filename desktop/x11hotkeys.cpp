// SPDX-License-Identifier: GPL-3.0-or-later
#include "globalkeys.h"
#include "x11connection.h"
#include "x11platform.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QTimer>

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

namespace {

// The keysym that stands for each virtual-key code nativeKeycode() can hand out.
xcb_keysym_t keysymForVirtualKey(quint32 vk)
{
    if (vk >= 0x30 && vk <= 0x39)
        return XK_0 + (vk - 0x30);
    // Grabs go by key, and the letter keys carry their lower-case keysym in the first column.
    if (vk >= 0x41 && vk <= 0x5A)
        return XK_a + (vk - 0x41);
    if (vk >= 0x70 && vk <= 0x87)
        return XK_F1 + (vk - 0x70);

    switch (vk) {
    case 0x08:
        return XK_BackSpace;
    case 0x09:
        return XK_Tab;
    case 0x0C:
        return XK_Clear;
    case 0x0D:
        return XK_Return;
    case 0x13:
        return XK_Pause;
    case 0x1B:
        return XK_Escape;
    case 0x20:
        return XK_space;
    case 0x21:
        return XK_Prior;
    case 0x22:
        return XK_Next;
    case 0x23:
        return XK_End;
    case 0x24:
        return XK_Home;
    case 0x25:
        return XK_Left;
    case 0x26:
        return XK_Up;
    case 0x27:
        return XK_Right;
    case 0x28:
        return XK_Down;
    case 0x2A:
        return XK_Print;
    case 0x2D:
        return XK_Insert;
    case 0x2E:
        return XK_Delete;
    case 0x6A:
        return XK_KP_Multiply;
    case 0x6B:
        return XK_KP_Add;
    case 0x6C:
        return XK_KP_Separator;
    case 0x6D:
        return XK_KP_Subtract;
    case 0x6F:
        return XK_KP_Divide;
    default:
        return XCB_NO_SYMBOL;
    }
}

// Win is Super, which every X keyboard map puts on Mod4.
constexpr quint32 kKnownModifiers =
    GlobalKeys::ModAlt | GlobalKeys::ModControl | GlobalKeys::ModShift | GlobalKeys::ModWin;
constexpr uint16_t kHotKeyMask =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

uint16_t xModifiers(quint32 nativeMods)
{
    uint16_t mask = 0;
    if (nativeMods & GlobalKeys::ModShift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (nativeMods & GlobalKeys::ModControl)
        mask |= XCB_MOD_MASK_CONTROL;
    if (nativeMods & GlobalKeys::ModAlt)
        mask |= XCB_MOD_MASK_1;
    if (nativeMods & GlobalKeys::ModWin)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

struct Grab
{
    xcb_keycode_t keycode;
    uint16_t modifiers;
    friend bool operator==(Grab a, Grab b)
    {
        return a.keycode == b.keycode && a.modifiers == b.modifiers;
    }
};
size_t qHash(Grab grab, size_t seed = 0)
{
    return ::qHash((uint(grab.keycode) << 16) | grab.modifiers, seed);
}

struct HotKey
{
    quint32 nativeKey;
    quint32 nativeMods;
    friend bool operator==(HotKey a, HotKey b)
    {
        return a.nativeKey == b.nativeKey && a.nativeMods == b.nativeMods;
    }
};

// Grabs each hot key on the root window, so the key press reaches Kerbo whichever window has
// the focus, and picks the press out of Qt's event stream.
class X11HotKeys : public Platform::HotKeys, public QAbstractNativeEventFilter
{
public:
    explicit X11HotKeys(Platform::HotKeyPressed pressed);
    ~X11HotKeys() override;

    bool registerHotKey(quint32 nativeKey, quint32 nativeMods) override;
    void unregisterHotKey(quint32 nativeKey, quint32 nativeMods) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QList<xcb_keycode_t> keycodesFor(xcb_keysym_t keysym) const;
    uint16_t numLockMask() const;
    QList<Grab> grabsFor(HotKey hotKey) const;
    bool grab(HotKey hotKey);
    void ungrab(const QList<Grab>& grabs);
    bool isKeyboardMapChange(const xcb_generic_event_t* event) const;
    void followKeyboardMap();

    Platform::HotKeyPressed m_pressed;
    // Where the keyboard map is followed from, after a burst of its events.
    QObject m_context;
    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_key_symbols_t* m_symbols = nullptr;
    uint8_t m_xkbFirstEvent = 0;
    bool m_mapChangePending = false;
    struct
    {
        xcb_keycode_t keycode = 0;
        xcb_timestamp_t time = 0;
    } m_lastRelease;
    QList<HotKey> m_hotKeys;
    QHash<Grab, HotKey> m_grabs;
};

X11HotKeys::X11HotKeys(Platform::HotKeyPressed pressed)
    : m_pressed(std::move(pressed))
    , m_connection(X11Connection::connection())
{
    if (!m_connection)
        return;
    m_root = X11Connection::rootWindow(m_connection);
    m_symbols = xcb_key_symbols_alloc(m_connection);
    // Qt reads the keyboard through XKB, so a new keyboard map reaches it as an XKB event
    // rather than the core MappingNotify.
    const char xkb[] = "XKEYBOARD";
    xcb_query_extension_reply_t* extension = xcb_query_extension_reply(
        m_connection, xcb_query_extension(m_connection, sizeof xkb - 1, xkb), nullptr);
    if (extension && extension->present)
        m_xkbFirstEvent = extension->first_event;
    std::free(extension);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11HotKeys::~X11HotKeys()
{
    if (!m_connection)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_key_symbols_free(m_symbols);
}

QList<xcb_keycode_t> X11HotKeys::keycodesFor(xcb_keysym_t keysym) const
{
    QList<xcb_keycode_t> keycodes;
    xcb_keycode_t* found = xcb_key_symbols_get_keycode(m_symbols, keysym);
    for (xcb_keycode_t* k = found; k && *k != XCB_NO_SYMBOL; ++k) {
        if (!keycodes.contains(*k))
            keycodes.append(*k);
    }
    std::free(found);
    return keycodes;
}

// Num Lock sits on whichever modifier the keyboard map gives it; Mod2 is only the usual one.
uint16_t X11HotKeys::numLockMask() const
{
    const QList<xcb_keycode_t> numLock = keycodesFor(XK_Num_Lock);
    if (numLock.isEmpty())
        return 0;
    xcb_get_modifier_mapping_reply_t* reply = xcb_get_modifier_mapping_reply(
        m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
    if (!reply)
        return 0;
    uint16_t mask = 0;
    const xcb_keycode_t* map = xcb_get_modifier_mapping_keycodes(reply);
    const int perModifier = reply->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8 && !mask; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            if (numLock.contains(map[modifier * perModifier + i])) {
                mask = uint16_t(1 << modifier);
                break;
            }
        }
    }
    std::free(reply);
    return mask;
}

// One grab per key that carries the keysym and per state of Caps Lock and Num Lock, since X
// matches a grab against the exact modifier state.
QList<Grab> X11HotKeys::grabsFor(HotKey hotKey) const
{
    QList<Grab> grabs;
    const xcb_keysym_t keysym = keysymForVirtualKey(hotKey.nativeKey);
    if (keysym == XCB_NO_SYMBOL || (hotKey.nativeMods & ~kKnownModifiers))
        return grabs;
    const uint16_t modifiers = xModifiers(hotKey.nativeMods);
    const uint16_t numLock = numLockMask();
    QList<uint16_t> locks{0, XCB_MOD_MASK_LOCK};
    if (numLock && !(numLock & kHotKeyMask))
        locks << numLock << uint16_t(numLock | XCB_MOD_MASK_LOCK);
    for (xcb_keycode_t keycode : keycodesFor(keysym)) {
        for (uint16_t lock : locks)
            grabs.append({keycode, uint16_t(modifiers | lock)});
    }
    return grabs;
}

bool X11HotKeys::grab(HotKey hotKey)
{
    const QList<Grab> grabs = grabsFor(hotKey);
    if (grabs.isEmpty())
        return false;

    QList<xcb_void_cookie_t> cookies;
    for (const Grab& grab : grabs) {
        // owner_events false: the press always comes to the root window, even while one of
        // Kerbo's own windows has the focus, so the shell decides what a press means then.
        cookies.append(xcb_grab_key_checked(m_connection, false, m_root, grab.modifiers,
                                            grab.keycode, XCB_GRAB_MODE_ASYNC,
                                            XCB_GRAB_MODE_ASYNC));
    }
    bool refused = false;
    for (xcb_void_cookie_t cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
            refused = true; // BadAccess: another client holds this combination
            std::free(error);
        }
    }
    if (refused) {
        // Half a hot key (working only with Num Lock on, say) would only puzzle the user.
        // Grabs this client already held for another hot key stay.
        QList<Grab> fresh;
        for (const Grab& grab : grabs) {
            if (!m_grabs.contains(grab))
                fresh.append(grab);
        }
        ungrab(fresh);
        return false;
    }
    for (const Grab& grab : grabs)
        m_grabs.insert(grab, hotKey);
    return true;
}

bool X11HotKeys::registerHotKey(quint32 nativeKey, quint32 nativeMods)
{
    const HotKey hotKey{nativeKey, nativeMods};
    if (!m_connection)
        return false;
    if (m_hotKeys.contains(hotKey))
        return true;
    if (!grab(hotKey))
        return false;
    m_hotKeys.append(hotKey);
    return true;
}

void X11HotKeys::unregisterHotKey(quint32 nativeKey, quint32 nativeMods)
{
    const HotKey hotKey{nativeKey, nativeMods};
    if (!m_connection || !m_hotKeys.removeOne(hotKey))
        return;
    QList<Grab> grabs;
    for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it) {
        if (it.value() == hotKey)
            grabs.append(it.key());
    }
    ungrab(grabs);
    for (const Grab& grab : grabs)
        m_grabs.remove(grab);
}

void X11HotKeys::ungrab(const QList<Grab>& grabs)
{
    for (const Grab& grab : grabs)
        xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.modifiers);
    xcb_flush(m_connection);
}

bool X11HotKeys::isKeyboardMapChange(const xcb_generic_event_t* event) const
{
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_MAPPING_NOTIFY)
        return reinterpret_cast<const xcb_mapping_notify_event_t*>(event)->request !=
               XCB_MAPPING_POINTER;
    // The second byte of every XKB event is its kind: 0 a new keyboard, 1 a new map.
    return m_xkbFirstEvent && type == m_xkbFirstEvent && event->pad0 <= 1;
}

// A new keyboard map (the desktop applying the user's layout after Kerbo started, say) may
// move the keys: grab the hot keys again on the keys that now carry them.
void X11HotKeys::followKeyboardMap()
{
    m_mapChangePending = false;
    xcb_key_symbols_free(m_symbols);
    m_symbols = xcb_key_symbols_alloc(m_connection);

    QHash<Grab, HotKey> wanted;
    for (const HotKey& hotKey : std::as_const(m_hotKeys)) {
        for (const Grab& grab : grabsFor(hotKey))
            wanted.insert(grab, hotKey);
    }
    if (wanted == m_grabs)
        return;
    ungrab(m_grabs.keys());
    m_grabs.clear();
    // A hot key whose keys another client took meanwhile is gone, as if refused at start.
    const QList<HotKey> hotKeys = m_hotKeys;
    for (const HotKey& hotKey : hotKeys) {
        if (!grab(hotKey))
            m_hotKeys.removeOne(hotKey);
    }
}

bool X11HotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (isKeyboardMapChange(event)) {
        // One layout change arrives as a burst of events: follow it once, after the burst.
        if (!m_hotKeys.isEmpty() && !m_mapChangePending) {
            m_mapChangePending = true;
            QTimer::singleShot(0, &m_context, [this] { followKeyboardMap(); });
        }
        return false;
    }
    const uint8_t type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    if (press->event != m_root)
        return false;
    // A hot key held down repeats as release and press pairs of one time stamp. The editor
    // becomes the active window only when the window manager gets round to it, so a repeat
    // would start the capture again, grabbing the editor itself: one press, one capture.
    if (type == XCB_KEY_RELEASE) {
        m_lastRelease = {press->detail, press->time};
        return false;
    }
    if (m_lastRelease.keycode == press->detail && m_lastRelease.time == press->time)
        return false;
    // The grab that fired matched the modifier state exactly, so the state finds it again.
    const auto it = m_grabs.constFind({press->detail, uint16_t(press->state & 0xFF)});
    if (it != m_grabs.cend())
        m_pressed(it->nativeKey, it->nativeMods);
    // Qt has no window for the root, so letting the event go on costs nothing.
    return false;
}

} // namespace

std::unique_ptr<Platform::HotKeys> X11Platform::createHotKeys(HotKeyPressed pressed)
{
    return std::make_unique<X11HotKeys>(std::move(pressed));
}
