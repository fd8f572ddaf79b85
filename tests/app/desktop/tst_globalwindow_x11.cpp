/*
 * Checks the rectangle GlobalWindow reports for a window against what the X server and the window
 * manager say about it. The expected value comes from placement(), which asks over an xcb
 * connection of its own, so it does not depend on the code under test. Tests with a real window
 * open a FrontWindow and poll, since the window manager works asynchronously. The remaining cases
 * expect the null rectangle: no handle, a closed window and the root window. A running X server
 * and a window manager that announces frame extents are needed.
 */
#include "frontwindow.h"
#include "globalwindow.h"

#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

struct Placement
{
    QRect client; // where the X server has the client window, in root coordinates
    QRect frame;  // the client grown by the frame extents the window manager announces

    // What windowRect() gives for it: right and bottom one past the frame's last pixel.
    QRect windowRect() const { return QRect(frame.topLeft(), frame.bottomRight() + QPoint(1, 1)); }
};

// Takes one snapshot of the window. If any reply is missing, both rectangles stay null;
// windowRect() then gives a 1x1 rectangle, which does not equal the null one.
Placement placement(WId client)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    Placement placed;

    const char name[] = "_NET_FRAME_EXTENTS";
    auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, true, strlen(name), name), nullptr);
    auto* extents = xcb_get_property_reply(
        c, xcb_get_property(c, false, client, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, client), nullptr);
    // The geometry reply places a window relative to its parent, which may be the window manager's
    // frame, so the client's origin is translated to root coordinates.
    auto* origin = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, client, root, 0, 0), nullptr);
    // Four 32-bit values make the 16 bytes expected.
    if (extents && xcb_get_property_value_length(extents) == 16 && geometry && origin) {
        // The extents come as left, right, top, bottom, hence the indexes 0 and 2 for the top left
        // corner and 1 and 3 for the bottom right.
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

} // namespace

class TestGlobalWindowX11 : public QObject
{
    Q_OBJECT

private slots:
    void nullHandleGivesTheNullRectangle()
    {
        const QRect rect = GlobalWindow::windowRect(0);
        QVERIFY(rect.isNull());
        QCOMPARE(rect, QRect());
    }

    void frontWindowWithItsFrame()
    {
        FrontWindow front;
        QVERIFY(front.open(QRect(140, 90, 400, 300)));
        QTRY_COMPARE(GlobalWindow::foregroundWindow(), front.id());

        // The window manager may still be settling the frame right after mapping.
        QTRY_COMPARE(GlobalWindow::windowRect(front.id()), placement(front.id()).windowRect());
        // Taken again after the poll has matched, so the size checks see the settled frame.
        const Placement placed = placement(front.id());
        QCOMPARE(placed.client.size(), QSize(400, 300));
        // The title bar is part of it, as on every desktop's "window" capture.
        QVERIFY(placed.frame.contains(placed.client));
        QVERIFY(placed.frame.height() > placed.client.height());
    }

    void frameFollowsAMove()
    {
        FrontWindow front;
        QVERIFY(front.open(QRect(10, 10, 200, 100)));
        FrontWindow::xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"),
                              QString::number(front.id()), QStringLiteral("700"),
                              QStringLiteral("400")});
        QTRY_COMPARE(GlobalWindow::windowRect(front.id()), placement(front.id()).windowRect());
        // The ten pixels below 700 leave room for a frame border on the left.
        QVERIFY(GlobalWindow::windowRect(front.id()).left() >= 690);
    }

    void goneWindowGivesTheNullRectangle()
    {
        FrontWindow front;
        QVERIFY(front.open(QRect(50, 50, 200, 100)));
        const WId id = front.id();
        front.close();
        // Polls because the window may outlive close() for a moment.
        QTRY_COMPARE(GlobalWindow::windowRect(id), QRect());
    }

    void rootWindowGivesTheNullRectangle()
    {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        // The root id is a plain number copied out of the setup data, so it stays usable after the
        // disconnect.
        xcb_disconnect(c);
        QCOMPARE(GlobalWindow::windowRect(root), QRect());
    }
};

QTEST_MAIN(TestGlobalWindowX11)
#include "tst_globalwindow_x11.moc"
