// SPDX-License-Identifier: GPL-3.0-or-later
#include "globalkeys.h"

GlobalKeys* GlobalKeys::instance()
{
    // Deliberately leaked: the grabs and the event filter must outlive every other object,
    // and the desktop releases the grabs when the process ends.
    static GlobalKeys* keys = new GlobalKeys;
    return keys;
}

GlobalKeys::GlobalKeys()
    : m_hotKeys(Platform::instance()->createHotKeys([this](quint32 nativeKey, quint32 nativeMods) {
        emit onkeypressed(nativeKey, nativeMods);
    }))
{}

GlobalKeys::~GlobalKeys() = default;

bool GlobalKeys::registerHotKey(quint32 nativeKey, quint32 nativeMods)
{
    return m_hotKeys && m_hotKeys->registerHotKey(nativeKey, nativeMods);
}

void GlobalKeys::unregisterHotKey(quint32 nativeKey, quint32 nativeMods)
{
    if (m_hotKeys)
        m_hotKeys->unregisterHotKey(nativeKey, nativeMods);
}

quint32 GlobalKeys::nativeModifiers(Qt::KeyboardModifiers modifiers)
{
    quint32 native = 0;
    if (modifiers & Qt::ShiftModifier)
        native |= ModShift;
    if (modifiers & Qt::ControlModifier)
        native |= ModControl;
    if (modifiers & Qt::AltModifier)
        native |= ModAlt;
    if (modifiers & Qt::MetaModifier)
        native |= ModWin;
    return native;
}

quint32 GlobalKeys::nativeKeycode(Qt::Key key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    // Digits and letters share their codes with ASCII upper case.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;

    switch (key) {
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_Print:
        return 0x2A; // VK_PRINT, not VK_SNAPSHOT: the value callers have always compared
    case Qt::Key_Clear:
        return 0x0C;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_Space:
        return 0x20;
    // The punctuation keys are the numeric keypad's.
    case Qt::Key_Asterisk:
        return 0x6A;
    case Qt::Key_Plus:
        return 0x6B;
    case Qt::Key_Comma:
        return 0x6C;
    case Qt::Key_Minus:
        return 0x6D;
    case Qt::Key_Slash:
        return 0x6F;
    default:
        return 0;
    }
}
