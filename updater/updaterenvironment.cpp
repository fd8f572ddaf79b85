// SPDX-License-Identifier: GPL-3.0-or-later
#include "updaterenvironment.h"

#include "serviceaddress.h"

#include <kerboconfig.h>

#include <QCoreApplication>
#include <QSettings>

namespace {
QString s_installDir;

template <typename Use> auto withSharedSettings(Use use)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kerbo"),
                       QStringLiteral("Kerbo"));
    return use(settings);
}
} // namespace

namespace UpdaterEnvironment {

QString installDir()
{
    return s_installDir.isEmpty() ? QCoreApplication::applicationDirPath() : s_installDir;
}

void setInstallDirForTesting(const QString& dir)
{
    s_installDir = dir;
}

QString serviceUrl()
{
    // Read as Kerbo reads it: an address that cannot be used falls back to the built-in one.
    const QString chosen = ServiceAddress::normalized(withSharedSettings([](QSettings& settings) {
        return settings.value(QStringLiteral("ServiceUrl")).toString();
    }));
    if (chosen.isEmpty() || !ServiceAddress::isUsable(chosen))
        return QStringLiteral(KERBO_SERVICE_URL);
    return chosen;
}

// Written through at once: Kerbo reads these as soon as the Updater has started it.
void storeSetting(const QString& key, const QString& value)
{
    if (key.isEmpty())
        return;
    withSharedSettings([&](QSettings& settings) {
        settings.setValue(key, value);
        settings.sync();
    });
}

} // namespace UpdaterEnvironment
