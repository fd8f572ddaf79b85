// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"

#include <QObject>
#include <memory>

// System-wide hot keys. The program names keys and modifiers with the Windows values it has
// always used (virtual-key codes, MOD_ALT 0x1, MOD_CONTROL 0x2, MOD_SHIFT 0x4, MOD_WIN 0x8);
// the platform's hot keys translate them to and from the desktop's own.
class GlobalKeys : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 ModAlt = 0x0001;
    static constexpr quint32 ModControl = 0x0002;
    static constexpr quint32 ModShift = 0x0004;
    static constexpr quint32 ModWin = 0x0008;

    // The one object; it lives until the process ends, so the grabs do too.
    static GlobalKeys* instance();

    static quint32 nativeModifiers(Qt::KeyboardModifiers modifiers);
    // 0 for a key the table does not know.
    static quint32 nativeKeycode(Qt::Key key);

    // False when the desktop refuses the combination, typically because another program holds
    // it, or when the desktop offers no global keys at all.
    bool registerHotKey(quint32 nativeKey, quint32 nativeMods);
    void unregisterHotKey(quint32 nativeKey, quint32 nativeMods);

signals:
    void onkeypressed(quint32 nativeKey, quint32 nativeMods);

private:
    GlobalKeys();
    ~GlobalKeys() override;

    // Null where the desktop offers no hot keys.
    std::unique_ptr<Platform::HotKeys> m_hotKeys;
};
