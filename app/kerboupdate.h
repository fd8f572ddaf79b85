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

    // Marks the update as pending ("successful_update" "false", on disk before the Updater
    // runs) and starts appDir/Updater detached with version as its one argument.
    static void launchUpdater(int version, const QString& appDir);

    // Whether the Updater could replace the files in appDir: the user may write the directory.
    // An installation for the whole system (a package under /usr) is updated by the system's
    // package manager instead.
    static bool canReplace(const QString& appDir);
    // Tells the user so, in a window that does not hold up the program.
    static void showSystemInstallNotice();

    // The directory that holds Kerbo and the Updater; tests name one of their own.
    static QString installDir();
    static void setInstallDirForTesting(const QString& dir);
};
