// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The web service's base address as both programs use it: scheme and host (with an optional
// port), no path. Kerbo and the updater send account credentials and fetch program code from
// it, so a plain http:// address is only accepted on the loopback, unless the program was
// built with KERBO_ALLOW_INSECURE_SERVICE_URL.
class ServiceAddress
{
    Q_DECLARE_TR_FUNCTIONS(ServiceAddress)

public:
    // The address trimmed of spaces and trailing slashes, as it is stored and used.
    static QString normalized(const QString& address);
    // Why the address cannot be used, for the user; the empty text when it can.
    static QString problem(const QString& address);
    static bool isUsable(const QString& address) { return problem(address).isEmpty(); }
};
