// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kerboserverfixture.h"
#include "kerboservice.h"
#include "servicereply.h"

#include <QSignalSpy>
#include <QTest>

// Which requests the real service received, read from its access log. The log line is written
// once the reply has gone out, so counts are waited for rather than read at once.
class ServiceLog
{
public:
    explicit ServiceLog(const KerboServerFixture& server)
        : m_server(server)
    {}

    int count(const QString& path) const { return m_server.log().count(" " + path + " "); }

    // Makes one request of its own and waits for it to be logged: whatever a dialog sent
    // before has been logged too.
    bool settle() const
    {
        KerboService* service = KerboService::instance();
        const int versions = count("/api2/version");
        QSignalSpy version(service->getVersion(), &ServiceReply::getversion);
        return QTest::qWaitFor(
            [&] { return !version.isEmpty() && count("/api2/version") > versions; }, 10000);
    }

    // Logs in through the service, so that it holds a session, and waits until the log-in is
    // logged: counts taken afterwards leave it out.
    bool logIn(const QString& email, const QString& digest) const
    {
        KerboService* service = KerboService::instance();
        QSignalSpy logged(service->login(email, digest), &ServiceReply::logged);
        return QTest::qWaitFor([&] { return logged.size() == 1; }, 5000) && settle();
    }

private:
    const KerboServerFixture& m_server;
};
