// SPDX-License-Identifier: GPL-3.0-or-later
#include "updaterlauncher.h"

#include "handover.h"
#include "kerbosettings.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

namespace {
int s_startTimeout = 60000;
constexpr int s_interval = 50;

// Whether the process still runs: a process that ended shows as a zombie until it is reaped.
bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.read(512);
    const qsizetype end = text.lastIndexOf(')');
    return end > 0 && text.size() > end + 2 && text.at(end + 2) != 'Z' && text.at(end + 2) != 'X';
}
} // namespace

UpdaterLauncher::UpdaterLauncher(QObject* parent)
    : QObject(parent)
{
    m_watch.setInterval(s_interval);
    connect(&m_watch, &QTimer::timeout, this, &UpdaterLauncher::check);
}

void UpdaterLauncher::setStartTimeout(int milliseconds)
{
    s_startTimeout = milliseconds;
}

void UpdaterLauncher::launch(int fromVersion, int toVersion, const QString& appDir)
{
    m_toVersion = toVersion;
    const QString program = appDir + QStringLiteral("/Updater");
    if (!QFileInfo(program).isFile()) {
        giveUp(tr("there is no Updater in %1").arg(appDir));
        return;
    }
    KerboSettings* settings = KerboSettings::instance();
    // On disk before the Updater runs (each write is synced).
    settings->setValue(QLatin1String(HandOver::PendingKey), QStringLiteral("false"));
    settings->setValue(QLatin1String(HandOver::HandedOverVersionKey), QString::number(toVersion));
    QProcess process;
    process.setProgram(program);
    // The program and its argument travel apart, so blanks in the path do no harm.
    process.setArguments({QString::number(fromVersion)});
    if (!process.startDetached(&m_pid)) {
        giveUp(tr("the Updater cannot be run (%1)").arg(process.errorString()));
        return;
    }
    m_waited = 0;
    m_watch.start();
}

void UpdaterLauncher::check()
{
    qint64 holder = 0;
    QString host, application;
    QLockFile lock(HandOver::runningLockPath());
    if (lock.getLockInfo(&holder, &host, &application) && holder == m_pid) {
        m_watch.stop();
        emit started();
        return;
    }
    m_waited += s_interval;
    if (!alive(m_pid))
        giveUp(tr("the Updater ended as soon as it started"));
    else if (m_waited >= s_startTimeout)
        giveUp(tr("the Updater did not come up"));
}

void UpdaterLauncher::giveUp(const QString& reason)
{
    m_watch.stop();
    KerboSettings* settings = KerboSettings::instance();
    // Nothing was handed over; this version is not tried again by itself.
    settings->remove(QLatin1String(HandOver::PendingKey));
    settings->remove(QLatin1String(HandOver::HandedOverVersionKey));
    settings->setValue(QLatin1String(HandOver::FailedVersionKey), QString::number(m_toVersion));
    emit failed(reason);
}
