// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontwindow.h"
#include "globalwindow.h"

#include <QTest>

#include <xcb/xcb.h>

// Checks the window lookup against a real X server: which window is in front, and what rectangle
// it covers, frame included. The expected rectangles come from a helper window that reports its
// own placement. Ids that stand for no ordinary window, such as zero, a closed window or the root,
// must give a null rectangle. Comparisons that depend on the window manager are retried, since it
// works asynchronously.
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
        QTRY_COMPARE(GlobalWindow::windowRect(front.id()), front.placement().windowRect());
        const FrontWindow::Placement placed = front.placement();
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
        QTRY_COMPARE(GlobalWindow::windowRect(front.id()), front.placement().windowRect());
        // Both sides above could still agree on the old place near x = 10. This proves that the
        // move to 700 happened, with ten pixels of slack.
        QVERIFY(GlobalWindow::windowRect(front.id()).left() >= 690);
    }

    void goneWindowGivesTheNullRectangle()
    {
        FrontWindow front;
        QVERIFY(front.open(QRect(50, 50, 200, 100)));
        // Read while the window is open, as the id is needed after closing.
        const WId id = front.id();
        front.close();
        QTRY_COMPARE(GlobalWindow::windowRect(id), QRect());
    }

    void rootWindowGivesTheNullRectangle()
    {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        // The root id was copied out of the setup data, which goes away with the connection.
        xcb_disconnect(c);
        QCOMPARE(GlobalWindow::windowRect(root), QRect());
    }
};

QTEST_MAIN(TestGlobalWindowX11)
#include "tst_globalwindow_x11.moc"
