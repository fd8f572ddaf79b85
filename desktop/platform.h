// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <qwindowdefs.h>

#include <functional>
#include <memory>

class QObject;
class QScreen;

// What Kerbo needs of the desktop it runs on: the screen's pixels, the window in front, the
// screens' device geometry and system-wide hot keys. One platform serves a run, chosen once
// from the session when it is first asked for (platformloader.cpp): X11, the Wayland portal,
// or the null platform: this class itself, whose defaults offer the toolkit's grab and nothing
// else. The rest of the program asks this object what the desktop can do and never asks which
// desktop it is.
class Platform
{
public:
    // A capture's picture as the desktop gave it.
    struct Grab
    {
        // Opaque, in the screen's device pixels, with the screen's device pixel ratio; null
        // when the desktop gave none.
        QPixmap picture;
        // Why there is no picture; empty when there is one or the user cancelled.
        QString error;
        // The user said no in the desktop's own dialog.
        bool cancelled = false;
    };
    using Ready = std::function<void(const Grab&)>;

    // Hands a press of a registered hot key on, in GlobalKeys' values.
    using HotKeyPressed = std::function<void(quint32 nativeKey, quint32 nativeMods)>;
    // The desktop's system-wide keys, as GlobalKeys offers them.
    class HotKeys
    {
    public:
        virtual ~HotKeys() = default;
        // False when the desktop refuses the combination.
        virtual bool registerHotKey(quint32 nativeKey, quint32 nativeMods) = 0;
        virtual void unregisterHotKey(quint32 nativeKey, quint32 nativeMods) = 0;
    };

    virtual ~Platform() = default;

    // The platform of this run; needs the application object.
    static Platform* instance();
    // Puts a platform of the test's own in place of the session's; null brings that back.
    static void setInstanceForTesting(std::unique_ptr<Platform> platform);

    // Gets a picture of the screen going: ready() runs before this returns where the desktop
    // gives the pixels at once (X11, the null platform), else once the desktop has answered,
    // unless context has gone by then. A request while the desktop still works on the one
    // before is dropped.
    virtual void grabScreen(QScreen* screen, QObject* context, Ready ready);
    // Whether the desktop lets the user pick a window in a dialog of its own, for desktops
    // that do not tell where the window in front is.
    virtual bool canPickWindow() const { return false; }
    // As grabScreen(), with the picture of what the user picks there.
    virtual void grabPickedWindow(QScreen* screen, QObject* context, Ready ready);

    // The window in front as the desktop's own window id; 0 when the desktop cannot tell.
    virtual WId foregroundWindow() const { return 0; }
    // As GlobalWindow::windowRect() describes it; the null rectangle when the desktop cannot
    // tell.
    virtual QRect windowRect(WId) const { return QRect(); }
    // Whether the window capture keeps the whole window, its first column and row included,
    // which the crop's border line covers when the crop is the window's rectangle. X11 keeps
    // the figures it always had.
    virtual bool cropsWholeWindow() const { return false; }
    // The screen's rectangle in device pixels as the desktop knows it; the null rectangle
    // when it tells no better than the toolkit.
    virtual QRect deviceGeometry(const QScreen*) const { return QRect(); }

    // Whether a menu can pop up by itself, with no window of Kerbo's under the pointer: not on
    // the toolkit's Wayland platform, where a popup belongs to a window the user just clicked.
    virtual bool canPopUpAlone() const { return true; }

    // Whether the desktop keeps every key combination to itself, as Wayland desktops do:
    // the user binds Kerbo's command line to keys in the desktop's own settings.
    virtual bool desktopOwnsShortcuts() const { return false; }
    // Whether a combination the desktop refuses is one another program holds, which the user
    // is told; where the desktop has no hot keys at all, nothing is told.
    virtual bool refusedHotKeyIsTaken() const { return false; }
    // The desktop's hot keys; null when it offers none.
    virtual std::unique_ptr<HotKeys> createHotKeys(HotKeyPressed pressed);
};
