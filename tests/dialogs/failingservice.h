// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "holdingproxy.h"
#include "kerborestclient.h"
#include "kerboserverfixture.h"

#include <memory>

// A service address that fails the way a test asks: "stopped" (a kerbo-server that has been
// stopped: nothing listens on its port any more) or "silent" (the real service behind a
// proxy that never passes a request on, with a short idle time limit). The time limit goes
// back to normal when the object goes.
class FailingService
{
public:
    FailingService(const QString& failure, quint16 servicePort)
    {
        if (failure == QLatin1String("stopped")) {
            KerboServerFixture gone;
            if (gone.start()) {
                m_address = gone.baseUrl();
                gone.stop();
            }
        } else {
            m_silent = std::make_unique<HoldingProxy>(servicePort);
            m_silent->hold("/api2/");
            KerboRestClient::setIdleTimeout(500);
            m_address = m_silent->url();
        }
    }
    ~FailingService() { KerboRestClient::setIdleTimeout(30 * 1000); }

    // Empty when the stopped server could not even be started.
    QString address() const { return m_address; }

    // The reason a request to it fails with.
    static QString reasonFor(const QString& failure)
    {
        return failure == QLatin1String("stopped") ? QStringLiteral("connection refused")
                                                   : QStringLiteral("timed out");
    }

private:
    std::unique_ptr<HoldingProxy> m_silent;
    QString m_address;
};
