// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class DesktopNotification;
class QMessageBox;
class StartWindows;

// Tells the user how to reach Kerbo when the desktop leaves part of it out of reach: no tray
// to show the icon in (stock GNOME has none), or hot keys that another program holds. Through
// a desktop notification where a notification service runs, else in a small window of its
// own; each thing is told once in a run.
class ReachNotice : public QObject
{
    Q_OBJECT

public:
    // One hot key: its combination as the user reads it and the capture command it stands for.
    struct HotKey
    {
        QString combination;
        QString command;
    };

    // windows: where the notice's own window waits its turn; without it, it shows at once.
    explicit ReachNotice(StartWindows* windows = nullptr, QObject* parent = nullptr);
    ~ReachNotice() override;

    // What is out of reach; the notice goes out when there is something new to tell.
    void report(bool noTray, const QList<HotKey>& taken, const QList<HotKey>& free);
    // Reports now and whenever the tray goes away later in the run, with the hot keys as
    // registered at start.
    void watch(const QList<HotKey>& taken, const QList<HotKey>& free);

    static QString title();
    // The text for that situation; empty when everything is in reach.
    static QString text(bool noTray, const QList<HotKey>& taken, const QList<HotKey>& free);

signals:
    // The user asked for the settings from the notice (the only way to them without a tray).
    void settingsRequested();

private:
    void showWindow(const QString& body);

    QList<HotKey> m_taken;
    QList<HotKey> m_free;
    bool m_toldNoTray = false;
    bool m_toldTaken = false;
    DesktopNotification* m_notification = nullptr;
    QPointer<StartWindows> m_windows;
    QPointer<QMessageBox> m_window;
};
