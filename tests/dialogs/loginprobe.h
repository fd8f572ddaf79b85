#pragma once

#include "kerboservice.h"

#include <QSignalSpy>
#include <QTest>

// Tells whether anything called KerboService::login since arm(), without racing the network:
// login() replaces the service's credentials at once, and the service refuses the probe
// account's session when it comes with other credentials. The probe account needs a group.
class LoginProbe
{
public:
    LoginProbe(const QString& email, const QString& digest)
        : m_email(email)
        , m_digest(digest)
    {}

    bool arm() const
    {
        KerboService* service = KerboService::instance();
        QSignalSpy logged(service, &KerboService::logged);
        service->login(m_email, m_digest);
        return QTest::qWaitFor([&] { return !logged.isEmpty(); }, 10000);
    }

    // "login called" or "no login" since arm(); "no answer" when the service stayed silent.
    QString loginSinceArmed() const
    {
        KerboService* service = KerboService::instance();
        QSignalSpy groups(service, &KerboService::getgroups);
        QSignalSpy refused(service, &KerboService::getgroupsfail);
        service->getGroups();
        if (!QTest::qWaitFor([&] { return !groups.isEmpty() || !refused.isEmpty(); }, 10000))
            return QStringLiteral("no answer");
        return refused.isEmpty() ? QStringLiteral("no login") : QStringLiteral("login called");
    }

private:
    QString m_email;
    QString m_digest;
};
