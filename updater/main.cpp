// SPDX-License-Identifier: GPL-3.0-or-later
#include "handover.h"
#include "mainwindow.h"
#include "translations.h"

#include <QApplication>
#include <QLockFile>

int main(int argc, char* argv[])
{
    // Kerbo always names the version to update from; without it there is nothing to do.
    if (argc < 2)
        return 0;
    Q_INIT_RESOURCE(kerbo);
    Q_INIT_RESOURCE(updater);
    QApplication app(argc, argv);
    Translations::load();
    // One Updater at a time: a second one would stage into the same folder.
    QLockFile running(HandOver::runningLockPath());
    running.setStaleLockTime(0);
    if (!running.tryLock(0))
        return 1;
    MainWindow window(QString::fromLatin1(argv[1]));
    window.show();
    return QApplication::exec();
}
