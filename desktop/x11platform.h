// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"

// An X11 desktop, through the connection the toolkit holds: the screen straight out of shared
// memory, the window in front from the window manager's _NET_ACTIVE_WINDOW, the monitors'
// device geometry from RandR and hot keys grabbed on the root window. Each part lives in a file
// of its own (x11grab.cpp, x11window.cpp, x11screens.cpp, x11hotkeys.cpp).
class X11Platform : public Platform
{
public:
    void grabScreen(QScreen* screen, QObject* context, Ready ready) override;

    WId foregroundWindow() const override;
    QRect windowRect(WId window) const override;
    QRect deviceGeometry(const QScreen* screen) const override;

    bool refusedHotKeyIsTaken() const override { return true; }
    std::unique_ptr<HotKeys> createHotKeys(HotKeyPressed pressed) override;
};
