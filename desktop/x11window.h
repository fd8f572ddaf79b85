#pragma once

#include <QRect>
#include <qwindowdefs.h>

// The window in front under X11, as GlobalWindow describes it.
namespace X11Window {
WId foregroundWindow();
QRect windowRect(WId window);
} // namespace X11Window
