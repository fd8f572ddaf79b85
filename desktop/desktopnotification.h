// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// One message through the desktop's notification service (org.freedesktop.Notifications on
// the session bus), with one button. Sending does not wait: the answer, or the lack of a
// service, arrives as a signal.
class DesktopNotification : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotification(QObject* parent = nullptr);

    void show(const QString& summary, const QString& body, const QString& actionLabel);

signals:
    void shown();
    // No notification service runs, or it refused the message.
    void failed();
    // The user pressed the notification's button.
    void actionInvoked();

private slots:
    void onActionInvoked(uint id, const QString& key);

private:
    uint m_id = 0;
};
