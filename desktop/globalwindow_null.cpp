#include "x11window.h"

// Builds without X11 never meet an X session (see desktopsession.cpp): nothing to find.
WId X11Window::foregroundWindow()
{
    return 0;
}

QRect X11Window::windowRect(WId)
{
    return QRect();
}
