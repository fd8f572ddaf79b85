// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <qwindowdefs.h>

// The window in front under sway, from the compositor's documented IPC (sway-ipc(7)) on the
// socket $SWAYSOCK names. A handle is sway's node id; 0 and the null rectangle when no sway
// answers (another Wayland desktop) or no window has the focus.
namespace SwayWindow {
WId foregroundWindow();
QRect windowRect(WId window);
} // namespace SwayWindow
