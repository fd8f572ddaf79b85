// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"

// A Wayland desktop: the picture comes from the desktop portal's Screenshot interface, the
// window in front from sway's IPC where sway runs, and the keys are the desktop's own.
class WaylandPlatform : public Platform
{
public:
    void grabScreen(QScreen* screen, QObject* context, Ready ready) override;
    bool canPickWindow() const override { return true; }
    void grabPickedWindow(QScreen* screen, QObject* context, Ready ready) override;

    WId foregroundWindow() const override;
    QRect windowRect(WId window) const override;
    bool cropsWholeWindow() const override { return true; }

    bool desktopOwnsShortcuts() const override { return true; }
};
