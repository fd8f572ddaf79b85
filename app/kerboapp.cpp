#include "kerboapp.h"

#include "mainwindow.h"
#include "screengrab.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

int runKerbo(int argc, char* argv[], const std::function<void()>& beforeWindow)
{
    // Marks that a Kerbo runs in this session, held until the process ends. Whether it was
    // free does not matter: a second copy starts all the same.
    QLockFile sessionLock(QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                              .filePath(QStringLiteral("KerboMutex")));
    sessionLock.tryLock(0);

    // The images live in a static library, so they are registered by hand, before the
    // application object exists.
    Q_INIT_RESOURCE(kerbo);
    int exitCode = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Kerbo"));
        QGuiApplication::setDesktopFileName(QStringLiteral("kerbo"));
        if (beforeWindow)
            beforeWindow();
        MainWindow window;
        // Closing a dialog must never end the program; only the tray's Quit does.
        QApplication::setQuitOnLastWindowClosed(false);
        window.setVisible(false);
        // Once the tray is up, so the first hot key is as quick as the ones after it.
        QTimer::singleShot(0, &ScreenGrab::prepare);
        exitCode = QApplication::exec();
    }
    Q_CLEANUP_RESOURCE(kerbo);
    return exitCode;
}
