#include "globalwindow.h"

#include "desktopsession.h"
#include "swaywindow.h"
#include "x11window.h"

WId GlobalWindow::foregroundWindow()
{
    switch (desktopSession()) {
    case DesktopSession::X11:
        return X11Window::foregroundWindow();
    case DesktopSession::Wayland:
        return SwayWindow::foregroundWindow();
    case DesktopSession::None:
        break;
    }
    return 0;
}

QRect GlobalWindow::windowRect(WId window)
{
    if (window == 0)
        return QRect();
    switch (desktopSession()) {
    case DesktopSession::X11:
        return X11Window::windowRect(window);
    case DesktopSession::Wayland:
        return SwayWindow::windowRect(window);
    case DesktopSession::None:
        break;
    }
    return QRect();
}
