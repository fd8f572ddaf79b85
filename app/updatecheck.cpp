// SPDX-License-Identifier: GPL-3.0-or-later
#include "updatecheck.h"

#include "appversion.h"
#include "handover.h"
#include "kerbosettings.h"
#include "kerboupdate.h"
#include "tray.h"
#include "updaterlauncher.h"

#include <QCoreApplication>

UpdateCheck::UpdateCheck(Tray* tray, QObject* parent)
    : QObject(parent)
    , m_tray(tray)
{}

void UpdateCheck::versionReported(int version)
{
    if (version <= appVersion())
        return;
    m_newestVersion = version;
    // An installation the user cannot write is never handed over, and its settings stay as
    // they are: the system's package manager updates it.
    if (KerboUpdate::canReplace(KerboUpdate::installDir())) {
        KerboSettings* settings = KerboSettings::instance();
        const QString pending = QLatin1String(HandOver::PendingKey);
        const QString handedOver = QLatin1String(HandOver::HandedOverVersionKey);
        const QString failed = QLatin1String(HandOver::FailedVersionKey);
        // The last hand-over did not run to its end: that version is not handed over again by
        // itself (the tray still offers it). The user's autostart choice stays as it is.
        if (settings->value(pending) == QLatin1String("false")) {
            const int tried = settings->value(handedOver).toInt();
            settings->setValue(failed, QString::number(tried > 0 ? tried : version));
            settings->remove(pending);
            settings->remove(handedOver);
        }
        const bool failedBefore = settings->value(failed).toInt() >= version;
        if (settings->autoupdate() == QLatin1String("true") && !failedBefore) {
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
    if (!m_launcher) {
        m_launcher = new UpdaterLauncher(this);
        // As the tray's Quit: quit() would first ask the editor to close, which it refuses.
        connect(m_launcher, &UpdaterLauncher::started, this, [] { QCoreApplication::exit(0); });
        connect(m_launcher, &UpdaterLauncher::failed, this,
                [](const QString& reason) { KerboUpdate::showLaunchFailure(reason); });
    }
    if (!m_launcher->isRunning())
        m_launcher->launch(appVersion(), m_newestVersion, dir);
}
