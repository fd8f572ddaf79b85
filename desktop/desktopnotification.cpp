// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopnotification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
// Sends a notification over the session bus and turns the service's answers into Qt signals.
// show() emits failed() at once without a bus; otherwise the pending call's reply leads to shown()
// or failed(). The id from that reply is kept in m_id, which onActionInvoked uses to pick out its
// own clicks.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kAction = QStringLiteral("default-action");
} // namespace

DesktopNotification::DesktopNotification(QObject* parent)
    : QObject(parent)
{
    // Connected by slot name, so the signature in SLOT must stay in step with the declared slot.
    QDBusConnection::sessionBus().connect(kService, kPath, kInterface,
                                          QStringLiteral("ActionInvoked"), this,
                                          SLOT(onActionInvoked(uint, QString)));
}

void DesktopNotification::show(const QString& summary, const QString& body,
                               const QString& actionLabel)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        emit failed();
        return;
    }
    QDBusMessage notify =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The default action is what a click on the message does; the same key as a button
    // labels it where the desktop shows buttons.
    notify << QCoreApplication::applicationName() << uint(0) << QStringLiteral("kerbo") << summary
           << body << QStringList{kAction, actionLabel} << QVariantMap() << int(-1);
    // Owned by this object, so no reply is handled once it is destroyed.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        // Deleted later because this runs inside the watcher's own signal.
        w->deleteLater();
        if (reply.isError()) {
            emit failed();
            return;
        }
        m_id = reply.value();
        emit shown();
    });
}

void DesktopNotification::onActionInvoked(uint id, const QString& key)
{
    // The signal also reports other programs' notifications, hence the id check. Zero means no
    // reply has brought an id yet, and a later message's id replaces the earlier one.
    if (m_id != 0 && id == m_id && key == kAction)
        emit actionInvoked();
}
