// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kerborestclient.h"
#include "kerboservice.h"
#include "servicereply.h"

#include <QChildEvent>
#include <QObject>

// Tells which requests the program made, without racing the network: each request's client is
// a child of the service from the moment the request is made until its outcome has been told,
// and the caller's reply is a child of the client.
class RequestWatch : public QObject
{
public:
    RequestWatch() { KerboService::instance()->installEventFilter(this); }

    void arm() { m_made = 0; }
    // "login called" or "no login": whether anything asked the service since arm(), where the
    // only request there could be is a log-in.
    QString loginSinceArmed() const
    {
        return m_made > 0 ? QStringLiteral("login called") : QStringLiteral("no login");
    }
    int requestsSinceArmed() const { return m_made; }

    // The reply of the newest request in flight, to listen to before the event loop runs again;
    // null when none is in flight.
    static ServiceReply* newest()
    {
        const QList<KerboRestClient*> clients =
            KerboService::instance()->findChildren<KerboRestClient*>(QString(),
                                                                     Qt::FindDirectChildrenOnly);
        return clients.isEmpty() ? nullptr : clients.last()->findChild<ServiceReply*>();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded)
            ++m_made;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_made = 0;
};
