// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerbosettings.h"

#include "secretstore.h"
#include "serviceaddress.h"

#include <kerboconfig.h>

#include <QSettings>
#include <QUuid>

namespace {
KerboSettings* s_instance = nullptr;

const QString s_passwordKey = QStringLiteral("Password");
const QString s_serviceUrlKey = QStringLiteral("ServiceUrl");
// "true" while the account's digest lives in a run's memory only (no secret store took it).
const QString s_notKeptKey = QStringLiteral("PasswordNotKept");

// How the file tells a protected digest from a plain one: a protected value is this prefix
// followed by the name of the secret-store entry that holds the digest. A plain value left
// by an earlier installation is a hexadecimal MD5 digest, which never contains ":".
const QString s_protectedPrefix = QStringLiteral("secret-service:");

// A fresh entry per write: the file points at the new digest only once it is safely in the
// store, and the old entry goes after that.
QString newSecretKey()
{
    return QStringLiteral("Password-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::optional<QString> secretKeyOf(const QString& storedValue)
{
    if (!storedValue.startsWith(s_protectedPrefix))
        return std::nullopt;
    return storedValue.mid(s_protectedPrefix.size());
}
} // namespace

KerboSettings* KerboSettings::instance()
{
    if (!s_instance)
        s_instance = new KerboSettings;
    return s_instance;
}

KerboSettings::KerboSettings()
    : m_settings(new QSettings(QSettings::NativeFormat, QSettings::UserScope,
                               QStringLiteral("Kerbo"), QStringLiteral("Kerbo")))
{}

KerboSettings::~KerboSettings()
{
    delete m_settings;
    if (s_instance == this)
        s_instance = nullptr;
}

QString KerboSettings::stored(const QString& key) const
{
    // Picks up what the updater (or another instance) wrote since the last read.
    m_settings->sync();
    return m_settings->value(key, QString()).toString();
}

void KerboSettings::store(const QString& key, const QString& text)
{
    m_settings->setValue(key, text);
    m_settings->sync();
}

void KerboSettings::erase(const QString& key)
{
    m_settings->remove(key);
    m_settings->sync();
}

// The digest is reachable through the generic operations too, so no caller can put it in
// the file in clear by going round setPassword.
QString KerboSettings::value(const QString& key) const
{
    return key == s_passwordKey ? password() : stored(key);
}

void KerboSettings::setValue(const QString& key, const QString& text)
{
    if (key == s_passwordKey)
        setPassword(text);
    else
        store(key, text);
}

void KerboSettings::remove(const QString& key)
{
    if (key != s_passwordKey) {
        erase(key);
        return;
    }
    const std::optional<QString> secretKey = secretKeyOf(stored(s_passwordKey));
    m_unstoredPassword.reset();
    erase(s_passwordKey);
    erase(s_notKeptKey);
    if (secretKey)
        SecretStore::remove(*secretKey);
}

QString KerboSettings::password() const
{
    const QString value = stored(s_passwordKey);
    if (const std::optional<QString> secretKey = secretKeyOf(value))
        return SecretStore::read(*secretKey).value_or(QString());
    if (value.isEmpty() && m_unstoredPassword)
        return *m_unstoredPassword;
    if (!value.isEmpty())
        protectLegacyPassword(value);
    return value;
}

bool KerboSettings::passwordLost() const
{
    return stored(s_notKeptKey) == QLatin1String("true") && password().isEmpty();
}

bool KerboSettings::passwordGone() const
{
    if (username().isEmpty())
        return false;
    if (passwordLost())
        return true;
    const std::optional<QString> secretKey = secretKeyOf(stored(s_passwordKey));
    if (!secretKey)
        return false;
    bool missing = false;
    SecretStore::read(*secretKey, &missing);
    return missing;
}

void KerboSettings::protectLegacyPassword()
{
    const QString value = stored(s_passwordKey);
    if (!value.isEmpty() && !secretKeyOf(value))
        protectLegacyPassword(value);
}

void KerboSettings::protectLegacyPassword(const QString& digest) const
{
    const QString secretKey = newSecretKey();
    if (!SecretStore::write(secretKey, digest))
        return;
    m_settings->setValue(s_passwordKey, s_protectedPrefix + secretKey);
    m_settings->sync();
}

void KerboSettings::setPassword(const QString& text)
{
    const std::optional<QString> oldSecretKey = secretKeyOf(stored(s_passwordKey));

    erase(s_notKeptKey);
    if (text.isEmpty()) {
        m_unstoredPassword.reset();
        store(s_passwordKey, QString());
    } else {
        const QString secretKey = newSecretKey();
        if (SecretStore::write(secretKey, text)) {
            m_unstoredPassword.reset();
            store(s_passwordKey, s_protectedPrefix + secretKey);
        } else {
            // No secret store: keep the digest for this run and leave nothing in the file,
            // not even an older plain value that no longer matches the account.
            m_unstoredPassword = text;
            erase(s_passwordKey);
            store(s_notKeptKey, QStringLiteral("true"));
        }
    }

    if (oldSecretKey)
        SecretStore::remove(*oldSecretKey);
}

QString KerboSettings::username() const
{
    return stored(QStringLiteral("Username"));
}

void KerboSettings::setUsername(const QString& text)
{
    store(QStringLiteral("Username"), text);
}

QString KerboSettings::autostart() const
{
    return stored(QStringLiteral("Autostart"));
}

void KerboSettings::setAutostart(const QString& text)
{
    store(QStringLiteral("Autostart"), text);
}

QString KerboSettings::autoupdate() const
{
    return stored(QStringLiteral("Autoupdate"));
}

void KerboSettings::setAutoupdate(const QString& text)
{
    store(QStringLiteral("Autoupdate"), text);
}

QString KerboSettings::saveDialogPath() const
{
    return stored(QStringLiteral("SaveDialogPath"));
}

void KerboSettings::setSaveDialogPath(const QString& text)
{
    store(QStringLiteral("SaveDialogPath"), text);
}

QString KerboSettings::serviceUrl() const
{
    const QString chosen = ServiceAddress::normalized(stored(s_serviceUrlKey));
    if (chosen.isEmpty() || !ServiceAddress::isUsable(chosen))
        return QStringLiteral(KERBO_SERVICE_URL);
    return chosen;
}

void KerboSettings::setServiceUrl(const QString& text)
{
    const QString address = ServiceAddress::normalized(text);
    if (address.isEmpty() || address == QLatin1String(KERBO_SERVICE_URL))
        erase(s_serviceUrlKey);
    else
        store(s_serviceUrlKey, address);
}
