#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class QObject;
class QScreen;

// The picture of a screen that a capture starts from, taken the fastest way the desktop
// allows: on a local X server straight out of shared memory, which at 3840x2160 saves most of
// the time the toolkit's grab spends copying 33 MB through the X connection; on Wayland through
// the desktop's Screenshot portal, the one way a program gets the screen's pixels there.
class ScreenGrab
{
public:
    ScreenGrab() = delete;

    struct Result
    {
        // The portal's picture under Wayland; null elsewhere, where grab() takes the picture
        // when the canvas asks for it.
        QPixmap picture;
        // Why there is no picture; empty when there is one or the user cancelled.
        QString error;
        // The user said no in the desktop's own dialog.
        bool cancelled = false;
    };
    using Ready = std::function<void(const Result&)>;

    // Gets a capture of the screen going. Under X11, and without a desktop session, ready()
    // runs before this returns; under Wayland it runs when the portal has answered, unless
    // context has gone by then, and grab() gives the portal's picture while it runs. A request
    // while the portal still works on the one before is dropped.
    static void requestScreen(QScreen* screen, QObject* context, Ready ready);
    // Whether the desktop can let the user pick a window in a dialog of its own: on Wayland,
    // where Kerbo cannot always learn where the window in front is.
    static bool canPickWindow();
    // As requestScreen(), with the picture of what the user picks there (GNOME and KDE offer a
    // window; the desktop may offer the screen or an area too).
    static void requestPickedWindow(QScreen* screen, QObject* context, Ready ready);

    // Opaque, in the screen's device pixels, with the screen's device pixel ratio; the null
    // pixmap when there is no screen. Nothing of the grab is kept beyond the picture: its memory
    // goes when the last copy of the picture goes.
    static QPixmap grab(QScreen* screen);

private:
    // The toolkit's own grab, which works on every platform but Wayland.
    static QPixmap throughToolkit(QScreen* screen);
};
