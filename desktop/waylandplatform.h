// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"
#include "portalfailure.h"

// A Wayland desktop: the picture comes from the desktop portal's Screenshot interface, the
// window in front from sway's IPC where sway runs, and the keys are the desktop's own.
class WaylandPlatform : public Platform
{
public:
    // desktop: which desktop's portal this is, for what a failure tells the user.
    explicit WaylandPlatform(PortalFailure::Desktop desktop = PortalFailure::Desktop::Other)
        : m_desktop(desktop)
    {}

    void grabScreen(QScreen* screen, QObject* context, Ready ready) override;
    bool canPickWindow() const override { return true; }
    void grabPickedWindow(QScreen* screen, QObject* context, Ready ready) override;

    WId foregroundWindow() const override;
    QRect windowRect(WId window) const override;
    bool cropsWholeWindow() const override { return true; }

    bool canPopUpAlone() const override;
    bool desktopOwnsShortcuts() const override { return true; }

private:
    void takeFromPortal(bool interactive, QScreen* screen, QObject* context, Ready ready);

    const PortalFailure::Desktop m_desktop;
};
