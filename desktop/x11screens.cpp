// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11connection.h"
#include "x11platform.h"

#include <QScreen>

#include <xcb/randr.h>

#include <cstdlib>
#include <cstring>

// The toolkit names each screen after its RandR monitor; the monitor has the device geometry
// that the toolkit only passes on scaled and rounded.
QRect X11Platform::deviceGeometry(const QScreen* screen) const
{
    if (!screen)
        return QRect();
    xcb_connection_t* connection = X11Connection::connection();
    // The connection owns this cached answer, so unlike the replies below it is not freed. Sending
    // a RandR request to a server without the extension would put the whole connection into an
    // error state, hence the check of present first.
    const xcb_query_extension_reply_t* randr =
        connection ? xcb_get_extension_data(connection, &xcb_randr_id) : nullptr;
    if (!randr || !randr->present)
        return QRect();

    const QByteArray name = screen->name().toUtf8();
    QRect found;
    xcb_randr_get_monitors_reply_t* monitors = xcb_randr_get_monitors_reply(
        connection, xcb_randr_get_monitors(connection, X11Connection::rootWindow(connection), true),
        nullptr);
    if (monitors) {
        // The first monitor whose name matches ends the loop; without a match the null rectangle
        // is returned.
        for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors); it.rem && found.isNull();
             xcb_randr_monitor_info_next(&it)) {
            xcb_get_atom_name_reply_t* atom = xcb_get_atom_name_reply(
                connection, xcb_get_atom_name(connection, it.data->name), nullptr);
            // The name in the reply has no terminating zero, so its length has to be passed along.
            if (atom && QByteArray(xcb_get_atom_name_name(atom),
                                   xcb_get_atom_name_name_length(atom)) == name)
                found = QRect(it.data->x, it.data->y, it.data->width, it.data->height);
            std::free(atom);
        }
        std::free(monitors);
    }
    return found;
}
