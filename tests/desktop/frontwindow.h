// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Another program's window, mapped by the window manager and given the focus, so that a test
// can press keys while Kerbo is in the background. xlogo is a plain X client whose geometry
// the test chooses.
class FrontWindow
{
public:
    ~FrontWindow() { close(); }

    // Starts the window with the client area at `geometry` and waits until it has the focus.
    bool open(const QRect& geometry)
    {
        // A title of its own, so a window of an earlier test that is still going away is
        // never taken for this one.
        static int serial = 0;
        const QString title = QStringLiteral("kerbo-front-%1-%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(++serial);
        m_process.start(QStringLiteral("xlogo"),
                        {QStringLiteral("-title"), title, QStringLiteral("-geometry"),
                         QStringLiteral("%1x%2+%3+%4")
                             .arg(geometry.width())
                             .arg(geometry.height())
                             .arg(geometry.x())
                             .arg(geometry.y())});
        if (!m_process.waitForStarted())
            return false;
        // Searched again until found: xdotool gives up on the whole search when any window
        // it walks past goes away meanwhile.
        (void)QTest::qWaitFor(
            [&] {
                const QString found =
                    xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), '^' + title + '$'});
                m_id = found.section(u'\n', 0, 0).toULongLong();
                return m_id != 0;
            },
            20000);
        if (m_id == 0)
            qWarning("FrontWindow: %s never showed", qPrintable(title));
        else if (!activate())
            qWarning("FrontWindow: %s did not take the focus (active: %llu)", qPrintable(title),
                     activeWindow());
        return m_id != 0 && activeWindow() == m_id;
    }

    bool activate() const
    {
        xdotool(
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(m_id)});
        return activeWindow() == m_id;
    }

    // Waits until the window manager has let go of the window too: X reuses window ids, and
    // openbox would dress a new window that gets this one's id in this one's old frame.
    void close()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        m_process.waitForFinished();
        (void)QTest::qWaitFor([this] { return !managedWindows().contains(m_id); }, 5000);
    }

    // _NET_CLIENT_LIST: the windows the window manager manages.
    static QList<WId> managedWindows()
    {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const char name[] = "_NET_CLIENT_LIST";
        auto* atom = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, true, uint16_t(strlen(name)), name), nullptr);
        auto* list = xcb_get_property_reply(
            c, xcb_get_property(c, false, root, atom->atom, XCB_ATOM_WINDOW, 0, 4096), nullptr);
        QList<WId> windows;
        if (list) {
            const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list));
            for (int i = 0; i < xcb_get_property_value_length(list) / 4; ++i)
                windows.append(ids[i]);
        }
        std::free(atom);
        std::free(list);
        xcb_disconnect(c);
        return windows;
    }

    WId id() const { return m_id; }

    struct Placement
    {
        QRect client; // where the X server has the client window, in root coordinates
        QRect frame;  // the client grown by the frame extents the window manager announces

        // What GlobalWindow::windowRect() gives: right and bottom one past the frame.
        QRect windowRect() const
        {
            return QRect(frame.topLeft(), frame.bottomRight() + QPoint(1, 1));
        }
    };

    // Read on a connection of its own, by a route other than GlobalWindow's (the frame extents
    // rather than the frame window), so the two can check each other.
    Placement placement() const
    {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        Placement placed;

        const char name[] = "_NET_FRAME_EXTENTS";
        auto* atom = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, true, uint16_t(strlen(name)), name), nullptr);
        auto* extents = xcb_get_property_reply(
            c, xcb_get_property(c, false, m_id, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, m_id), nullptr);
        auto* origin = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, m_id, root, 0, 0), nullptr);
        if (extents && xcb_get_property_value_length(extents) == 16 && geometry && origin) {
            const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(extents));
            placed.client = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
            placed.frame = placed.client.adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
        }
        std::free(atom);
        std::free(extents);
        std::free(geometry);
        std::free(origin);
        xcb_disconnect(c);
        return placed;
    }

    static WId activeWindow()
    {
        return xdotool({QStringLiteral("getactivewindow")}).trimmed().toULongLong();
    }

    // Runs xdotool to its end and returns what it printed.
    static QString xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        if (!process.waitForFinished(20000))
            process.kill();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private:
    QProcess m_process;
    WId m_id = 0;
};
