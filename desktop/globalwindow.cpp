// SPDX-License-Identifier: GPL-3.0-or-later
#include "globalwindow.h"

#include "platform.h"

// Passes both questions on to the run's platform; the handle 0 never reaches its windowRect().
WId GlobalWindow::foregroundWindow()
{
    return Platform::instance()->foregroundWindow();
}

QRect GlobalWindow::windowRect(WId window)
{
    return window == 0 ? QRect() : Platform::instance()->windowRect(window);
}
