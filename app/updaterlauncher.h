// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Starts the Updater for a hand-over and tells whether it really runs: started() once the
// Updater holds its running lock (its window is up), failed() with the reason when it cannot
// be started or ends before that. Kerbo quits only on started().
class UpdaterLauncher : public QObject
{
    Q_OBJECT

public:
    explicit UpdaterLauncher(QObject* parent = nullptr);

    // Marks the hand-over in the settings (pending, for toVersion), then starts
    // appDir/Updater detached with fromVersion as its one argument.
    void launch(int fromVersion, int toVersion, const QString& appDir);
    bool isRunning() const { return m_watch.isActive(); }

    // Tests that start a slow stand-in give it longer.
    static void setStartTimeout(int milliseconds);

signals:
    void started();
    void failed(const QString& reason);

private:
    void check();
    void giveUp(const QString& reason);

    qint64 m_pid = 0;
    int m_toVersion = 0;
    QTimer m_watch;
    int m_waited = 0;
};
