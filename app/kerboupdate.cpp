// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerboupdate.h"

#include "kerbosettings.h"
#include "notice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {
QString s_installDir;
}

void KerboUpdate::launchUpdater(int version, const QString& appDir)
{
    KerboSettings::instance()->setValue(QStringLiteral("successful_update"),
                                        QStringLiteral("false"));
    // The program and its argument travel apart, so blanks in the path do no harm.
    QProcess::startDetached(appDir + QStringLiteral("/Updater"), {QString::number(version)});
}

bool KerboUpdate::canReplace(const QString& appDir)
{
    // Asks the system (access(2)), so a read-only mount or an immutable directory counts as
    // not writable too, and a root user's /usr as writable.
    return QFileInfo(appDir).isWritable();
}

void KerboUpdate::showSystemInstallNotice()
{
    Notice::show(QMessageBox::Information, tr("A new version of Kerbo is available."),
                 tr("This Kerbo is installed for the whole system, so it cannot update itself: "
                    "update the installed package with the system's package manager."));
}

QString KerboUpdate::installDir()
{
    return s_installDir.isEmpty() ? QCoreApplication::applicationDirPath() : s_installDir;
}

void KerboUpdate::setInstallDirForTesting(const QString& dir)
{
    s_installDir = dir;
}
