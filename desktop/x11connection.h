// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

// Access to the X server through the connection Qt's xcb platform already holds, so the
// desktop integration sees the same server, and the same event stream, as the widgets.
namespace X11Connection {

// Null unless the toolkit runs on X11 (not under Wayland, nor on the offscreen platform).
xcb_connection_t* connection();

// The root window of the first screen; every desktop Kerbo targets has a single X screen
// spanning its monitors.
xcb_window_t rootWindow(xcb_connection_t* connection);

} // namespace X11Connection
