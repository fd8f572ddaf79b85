#include "kerboapp.h"

#include "commandline.h"
#include "kerboconfig.h"

#include "mainwindow.h"
#include "screengrab.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

int runKerbo(int argc, char* argv[], const std::function<void()>& beforeWindow)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = CommandLine::parse(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::PrintVersion:
        std::printf("%d\n", KERBO_APP_VERSION);
        return 0;
    case CommandLine::Action::PrintHelp:
        std::fputs(qPrintable(commandLine.text), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fputs(qPrintable(commandLine.text), stderr);
        return 2;
    case CommandLine::Action::Run:
        break;
    }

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
