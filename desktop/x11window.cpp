// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11connection.h"
#include "x11platform.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> adopt(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto reply = adopt(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

WId X11Platform::foregroundWindow() const
{
    xcb_connection_t* connection = X11Connection::connection();
    if (!connection)
        return 0;
    const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW");
    if (activeWindow == XCB_ATOM_NONE)
        return 0; // no EWMH window manager ever ran on this display
    const xcb_window_t root = X11Connection::rootWindow(connection);
    const auto reply = adopt(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, root, activeWindow, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

QRect X11Platform::windowRect(WId window) const
{
    xcb_connection_t* connection = X11Connection::connection();
    if (!connection || window == 0)
        return QRect();

    // A reparenting window manager puts the client inside its frame; the frame is the
    // ancestor that is a child of the root, and its geometry is already in root coordinates.
    auto topLevel = xcb_window_t(window);
    for (;;) {
        const auto tree =
            adopt(xcb_query_tree_reply(connection, xcb_query_tree(connection, topLevel), nullptr));
        if (!tree)
            return QRect(); // the window has gone
        if (topLevel == tree->root)
            return QRect(); // the desktop itself is no window to crop to
        if (tree->parent == tree->root)
            break;
        topLevel = tree->parent;
    }

    const auto geometry =
        adopt(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, topLevel), nullptr));
    if (!geometry)
        return QRect();
    // Right and bottom are the first column and row past the window, as Windows' window
    // rectangle has them; the crop treats the rectangle's edge as its border line and keeps
    // what lies inside it.
    const int border = geometry->border_width;
    const QPoint topLeft(geometry->x, geometry->y);
    return QRect(topLeft,
                 topLeft + QPoint(geometry->width + 2 * border, geometry->height + 2 * border));
}
