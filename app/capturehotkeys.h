// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "capturekind.h"
#include "reachnotice.h"

#include <QList>

#include <optional>

// The capture hot keys Ctrl+Win+D, R and W (Win is Super): registers them once at start and
// says which capture a press asks for. A combination another program holds stays
// unregistered; its capture is still in the tray menu and on the command line.
class CaptureHotKeys
{
public:
    // Registers the three keys with GlobalKeys. Where the desktop binds keys itself (Wayland)
    // it registers none and returns false.
    bool registerAll();

    // The capture a hot-key press asks for, in GlobalKeys' values; none for any other press.
    std::optional<CaptureKind> captureFor(quint32 nativeKey, quint32 nativeMods) const;

    // The combinations registered, and those another program holds, for the notice that
    // tells the user how to reach Kerbo.
    const QList<ReachNotice::HotKey>& free() const { return m_free; }
    const QList<ReachNotice::HotKey>& taken() const { return m_taken; }

private:
    QList<ReachNotice::HotKey> m_free;
    QList<ReachNotice::HotKey> m_taken;
    // In GlobalKeys' values: Ctrl, Win, and D, R and W.
    quint32 m_modControl = 0;
    quint32 m_modWin = 0;
    quint32 m_keyScreen = 0;
    quint32 m_keyRegion = 0;
    quint32 m_keyWindow = 0;
};
