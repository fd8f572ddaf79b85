// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The hand-over to the Updater, which replaces Kerbo's files while Kerbo is gone and starts it
// again. Only static operations: nothing of it lives between calls.
class KerboUpdate : public QObject
{
    Q_OBJECT

public:
    KerboUpdate() = delete;

    // Whether the Updater could replace the files in appDir: the user may write the directory
    // and is not root (run as root, an Updater would rewrite the files of the system's packages).
    // An installation for the whole system (a package under /usr) is updated by the system's
    // package manager instead.
    static bool canReplace(const QString& appDir);
    // Tells the user so, in a window that does not hold up the program.
    static void showSystemInstallNotice();
    // Tells the user that the Updater could not be started and why; Kerbo keeps running.
    static void showLaunchFailure(const QString& reason);

    // The directory that holds Kerbo and the Updater; tests name one of their own.
    static QString installDir();
    static void setInstallDirForTesting(const QString& dir);
};
