// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11connection.h"

#include <QGuiApplication>

namespace X11Connection {

xcb_connection_t* connection()
{
    // The toolkit offers this interface only on its xcb platform.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace X11Connection
