// SPDX-License-Identifier: GPL-3.0-or-later
#include "updatecheck.h"

#include "appversion.h"
#include "kerbosettings.h"
#include "kerboupdate.h"
#include "tray.h"

#include <QCoreApplication>

UpdateCheck::UpdateCheck(Tray* tray, QObject* parent)
    : QObject(parent)
    , m_tray(tray)
{}

void UpdateCheck::versionReported(int version)
{
    if (version <= appVersion())
        return;
    // An installation the user cannot write is never handed over, and its settings stay as
    // they are: the system's package manager updates it.
    if (KerboUpdate::canReplace(KerboUpdate::installDir())) {
        KerboSettings* settings = KerboSettings::instance();
        const QString pending = QStringLiteral("successful_update");
        // The last hand-over did not run to its end.
        if (settings->value(pending) == QLatin1String("false")) {
            settings->remove(pending);
            settings->setAutostart(QStringLiteral("false"));
        }
        if (settings->autoupdate() == QLatin1String("true")) {
            startUpdate();
            return;
        }
    }
    m_tray->offerUpdate();
}

void UpdateCheck::startUpdate()
{
    const QString dir = KerboUpdate::installDir();
    if (!KerboUpdate::canReplace(dir)) {
        KerboUpdate::showSystemInstallNotice();
        return;
    }
    KerboUpdate::launchUpdater(appVersion(), dir);
    // As the tray's Quit: quit() would first ask the editor to close, which it refuses.
    QCoreApplication::exit(0);
}
