// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QRect>
#include <QtTest>

// Drives the real Kerbo program on the test X server as a user would: through its tray icon,
// the tray menu and the keyboard, with xdotool as the hand on the mouse.
class TestKerboTray : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void capturesFromTheTrayAndQuits();

private:
    static QString xdotool(const QStringList& args);
    static QList<QRect> visibleKerboWindows();
    static QRect screen();
    QRect trayIcon() const;
    bool editorShown() const;
    void openTrayMenu();

    QProcess m_kerbo;
};

QString TestKerboTray::xdotool(const QStringList& args)
{
    QProcess process;
    process.start("xdotool", args);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QList<QRect> TestKerboTray::visibleKerboWindows()
{
    QList<QRect> windows;
    const QStringList ids = xdotool({"search", "--onlyvisible", "--classname", "^Kerbo$"})
                                .split('\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        QRect rect;
        for (const QString& line : xdotool({"getwindowgeometry", "--shell", id}).split('\n')) {
            const QString value = line.section('=', 1);
            if (line.startsWith("X="))
                rect.moveLeft(value.toInt());
            else if (line.startsWith("Y="))
                rect.moveTop(value.toInt());
            else if (line.startsWith("WIDTH="))
                rect.setWidth(value.toInt());
            else if (line.startsWith("HEIGHT="))
                rect.setHeight(value.toInt());
        }
        windows << rect;
    }
    return windows;
}

QRect TestKerboTray::screen()
{
    const QStringList size = xdotool({"getdisplaygeometry"}).simplified().split(' ');
    return size.size() == 2 ? QRect(0, 0, size[0].toInt(), size[1].toInt()) : QRect();
}

// The tray icon is Kerbo's one small window, docked in the tray host.
QRect TestKerboTray::trayIcon() const
{
    for (const QRect& window : visibleKerboWindows())
        if (window.width() <= 64 && window.height() <= 64)
            return window;
    return QRect();
}

bool TestKerboTray::editorShown() const
{
    return visibleKerboWindows().contains(screen());
}

void TestKerboTray::openTrayMenu()
{
    const QRect icon = trayIcon();
    QVERIFY(icon.isValid());
    const int before = visibleKerboWindows().size();
    xdotool({"mousemove", QString::number(icon.center().x()), QString::number(icon.center().y()),
             "click", "3"});
    QTRY_VERIFY(visibleKerboWindows().size() > before);
}

void TestKerboTray::cleanup()
{
    if (m_kerbo.state() != QProcess::NotRunning) {
        m_kerbo.kill();
        m_kerbo.waitForFinished();
    }
}

void TestKerboTray::capturesFromTheTrayAndQuits()
{
    m_kerbo.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    m_kerbo.start(KERBO_PROGRAM, QStringList());
    QVERIFY(m_kerbo.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().isValid(), 20000);
    QVERIFY(!editorShown());

    // This Kerbo runs from its build folder: although a first start turns the setting on, it
    // registers nothing to start at log-in (the entry would outlive the build), and says so.
    QVERIFY(!QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") +
                           QStringLiteral("/autostart/KerboQt.desktop")));
    const QByteArray notice = "runs from its build folder (" +
                              QFileInfo(KERBO_PROGRAM).absolutePath().toLocal8Bit() +
                              "): it does not register itself to start at log-in.";
    QByteArray errors;
    QTRY_VERIFY((errors += m_kerbo.readAllStandardError()).contains(notice));

    // The first entry is "Capture screen Ctrl+Win+D".
    openTrayMenu();
    xdotool({"key", "Down", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(editorShown(), 10000);

    // The finish button, centred at the top of the screen, hands the picture on and closes
    // the editor.
    const QRect whole = screen();
    xdotool({"mousemove", QString::number(whole.center().x()), "15", "click", "1"});
    QTRY_VERIFY(!editorShown());

    // Again, left with Escape this time: the upload dialog tries to log in, which fails here
    // without a service, and its failure report must leave the tray usable.
    openTrayMenu();
    xdotool({"key", "Down", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(editorShown(), 10000);
    xdotool({"key", "Escape"});
    QTRY_VERIFY(!editorShown());

    // "&Quit" by its mnemonic.
    openTrayMenu();
    xdotool({"key", "q"});
    QVERIFY(m_kerbo.waitForFinished(20000));
    QCOMPARE(m_kerbo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_kerbo.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestKerboTray)
#include "tst_kerbo_tray_e2e.moc"
