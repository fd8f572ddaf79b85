// SPDX-License-Identifier: GPL-3.0-or-later
#include "globalautorun.h"
#include "globalkeys.h"
#include "globalwindow.h"

#include <QFile>
#include <QTest>

// A session without X (a Wayland desktop, here the offscreen platform): the program runs with
// no hot keys and no window rectangle, and start at log-in still works.
class TestDesktopWithoutX : public QObject
{
    Q_OBJECT

private slots:
    void noHotKeys()
    {
        QVERIFY(!GlobalKeys::instance()->registerHotKey(0x44, 0x000A));
        GlobalKeys::instance()->unregisterHotKey(0x44, 0x000A);
    }

    void noWindowInFront()
    {
        QCOMPARE(GlobalWindow::foregroundWindow(), WId(0));
        QCOMPARE(GlobalWindow::windowRect(0), QRect());
        QCOMPARE(GlobalWindow::windowRect(0x400001), QRect());
    }

    void autostartStillWritten()
    {
        QVERIFY(GlobalAutorun::enable());
        QVERIFY(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") +
                              QStringLiteral("/autostart/KerboQt.desktop")));
        QVERIFY(GlobalAutorun::disable());
    }
};

QTEST_MAIN(TestDesktopWithoutX)
#include "tst_desktop_without_x.moc"
