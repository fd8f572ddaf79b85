// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Tray;
class UpdaterLauncher;

// What Kerbo does about the service's newest version, once a run: nothing when it is not newer;
// else the hand-over to the Updater at once where the user allows automatic updates (unless
// that version failed to install before), or an offer in the tray. UpdaterLauncher starts the
// Updater; Kerbo ends only once it runs.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    explicit UpdateCheck(Tray* tray, QObject* parent = nullptr);

    // The newest version the service reported (0 when it reported none).
    void versionReported(int version);
    // Hands over to the Updater and ends Kerbo once it runs; when it cannot be started, says
    // why and goes on. An installation Kerbo cannot write gets a notice instead.
    void startUpdate();

private:
    Tray* m_tray;
    int m_newestVersion = 0;
    UpdaterLauncher* m_launcher = nullptr;
};
