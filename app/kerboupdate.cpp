// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerboupdate.h"

#include "handover.h"
#include "notice.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// Empty until a test names a directory; installDir() then falls back to the running program's own.
QString s_installDir;
}

bool KerboUpdate::canReplace(const QString& appDir)
{
    // Asks the system (access(2)), so a read-only mount or an immutable directory counts as
    // not writable too, and a root user's /usr as writable.
    return !HandOver::runsAsRoot() && QFileInfo(appDir).isWritable();
}

void KerboUpdate::showSystemInstallNotice()
{
    // Root is asked about first, since canReplace() refuses root even where the directory is
    // writable: that user needs another account, not necessarily another package.
    Notice::show(QMessageBox::Information, tr("A new version of Kerbo is available."),
                 HandOver::runsAsRoot()
                     ? tr("Kerbo runs as root here, and does not update itself that way: start "
                          "it as your own user to update it, or update the installed package "
                          "with the system's package manager.")
                     : tr("This Kerbo is installed for the whole system, so it cannot update "
                          "itself: update the installed package with the system's package "
                          "manager."));
}

void KerboUpdate::showLaunchFailure(const QString& reason)
{
    // The reason lands in mid-sentence, between "but" and a full stop, so it has to be a clause
    // without a closing stop of its own.
    Notice::show(QMessageBox::Warning, tr("The update could not start."),
                 tr("A new version of Kerbo is available, but %1. Kerbo keeps running as it is.")
                     .arg(reason));
}

QString KerboUpdate::installDir()
{
    // Looked up on each call, not stored; the fallback needs a living application object, which
    // runKerbo() has when it recovers an interrupted update.
    return s_installDir.isEmpty() ? QCoreApplication::applicationDirPath() : s_installDir;
}

void KerboUpdate::setInstallDirForTesting(const QString& dir)
{
    s_installDir = dir;
}
