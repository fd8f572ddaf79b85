// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Tray;

// What Kerbo does about the service's newest version, once a run: nothing when it is not newer;
// else the hand-over to the Updater at once where the user allows automatic updates, or an
// offer in the tray. KerboUpdate does the hand-over itself.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    explicit UpdateCheck(Tray* tray, QObject* parent = nullptr);

    // The newest version the service reported (0 when it reported none).
    void versionReported(int version);
    // Hands over to the Updater and ends Kerbo; an installation Kerbo cannot write gets a
    // notice instead.
    static void startUpdate();

private:
    Tray* m_tray;
};
