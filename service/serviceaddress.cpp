// SPDX-License-Identifier: GPL-3.0-or-later
#include "serviceaddress.h"

#include <kerboconfig.h>

#include <QHostAddress>
#include <QUrl>

namespace {
bool isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
} // namespace

QString ServiceAddress::normalized(const QString& address)
{
    QString text = address.trimmed();
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QString ServiceAddress::problem(const QString& address)
{
    const QString text = normalized(address);
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The scheme and host come first because the later checks rely on them; empty input ends here
    // too.
    if (text.isEmpty() || !url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return tr("The service address must start with https:// or http:// and name a host, "
                  "for example https://shots.example.com.");
    if (!url.path().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return tr("The service address is a scheme and a host only, without a path: %1").arg(text);
    // Reached only with http or https and a bare host; a port is let through.
    if (scheme == QLatin1String("http") && !isLoopback(url.host()) &&
        !KERBO_ALLOW_INSECURE_SERVICE_URL)
        return tr("The address %1 is plain http:// on another machine: your e-mail and password "
                  "would travel in clear. Use an https:// address.")
            .arg(text);
    return QString();
}
