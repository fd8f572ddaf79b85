#include "mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The images live in a static library, so they are registered by hand, before the
    // application object exists.
    Q_INIT_RESOURCE(kerbo);
    int exitCode = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Kerbo"));
        QGuiApplication::setDesktopFileName(QStringLiteral("kerbo"));
        MainWindow window;
        // Closing a dialog must never end the program; only the tray's Quit does.
        QApplication::setQuitOnLastWindowClosed(false);
        window.setVisible(false);
        exitCode = QApplication::exec();
    }
    Q_CLEANUP_RESOURCE(kerbo);
    return exitCode;
}
