// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <qwindowdefs.h>

// The window in front and where it lies, for the capture of the active window. A handle is the
// desktop's own window id; 0 means none.
class GlobalWindow : public QObject
{
    Q_OBJECT

public:
    GlobalWindow() = delete;

    static WId foregroundWindow();
    // The window's outer rectangle, frame included, in screen coordinates, with right() and
    // bottom() one past the window's last column and row (so one pixel wider and taller than
    // the window); the null rectangle when the desktop cannot tell (no window, a window that
    // has gone, a desktop that does not tell).
    static QRect windowRect(WId window);
};
