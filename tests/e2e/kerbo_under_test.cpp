// Kerbo as the journey test runs it: the real program, with one difference, the service's
// address comes from the first argument, so the test's own server answers without a rebuild.
#include "kerboservice.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(kerbo);
    int exitCode = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Kerbo"));
        QGuiApplication::setDesktopFileName(QStringLiteral("kerbo"));
        if (argc > 1)
            KerboService::instance()->setBaseUrl(QString::fromLocal8Bit(argv[1]));
        MainWindow window;
        QApplication::setQuitOnLastWindowClosed(false);
        window.setVisible(false);
        exitCode = QApplication::exec();
    }
    Q_CLEANUP_RESOURCE(kerbo);
    return exitCode;
}
