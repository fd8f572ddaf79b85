// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerbosettings.h"

#include "secretstore.h"
#include "serviceaddress.h"

#include <kerboconfig.h>

#include <QPointer>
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
    // Read first: a key that only another process wrote since the last read is otherwise not
    // known to be there, and stays.
    m_settings->sync();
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
    m_pendingPassword.reset();
    m_knownPassword.reset();
    // A write still on its way is no longer wanted.
    ++m_passwordWrites;
    erase(s_passwordKey);
    erase(s_notKeptKey);
    if (secretKey)
        SecretStore::remove(*secretKey);
}

QString KerboSettings::password() const
{
    if (m_pendingPassword)
        return *m_pendingPassword;
    const QString value = stored(s_passwordKey);
    if (const std::optional<QString> secretKey = secretKeyOf(value)) {
        if (m_knownPassword && m_knownPassword->secretKey == *secretKey)
            return m_knownPassword->digest;
        return QString();
    }
    if (value.isEmpty())
        return m_unstoredPassword.value_or(QString());
    return value;
}

void KerboSettings::readPassword(QObject* context, PasswordReply done)
{
    const QString value = stored(s_passwordKey);
    const std::optional<QString> secretKey = secretKeyOf(value);
    if (m_pendingPassword || !secretKey ||
        (m_knownPassword && m_knownPassword->secretKey == *secretKey)) {
        if (!m_pendingPassword && !secretKey && !value.isEmpty())
            protectLegacyPassword(value);
        done(password(), passwordLost());
        return;
    }
    QPointer<KerboSettings> self(this);
    SecretStore::read(
        *secretKey, context,
        [self, key = *secretKey, done](SecretStore::Outcome outcome, const QString& secret) {
            if (outcome == SecretStore::Outcome::Done && self)
                self->m_knownPassword = KnownPassword{key, secret};
            done(outcome == SecretStore::Outcome::Done ? secret : QString(),
                 outcome == SecretStore::Outcome::Missing);
        });
}

bool KerboSettings::passwordLost() const
{
    return stored(s_notKeptKey) == QLatin1String("true") && password().isEmpty();
}

void KerboSettings::protectLegacyPassword()
{
    const QString value = stored(s_passwordKey);
    if (!value.isEmpty() && !secretKeyOf(value))
        protectLegacyPassword(value);
}

void KerboSettings::protectLegacyPassword(const QString& digest)
{
    const QString secretKey = newSecretKey();
    SecretStore::write(secretKey, digest, this,
                       [this, secretKey, digest](SecretStore::Outcome outcome, const QString&) {
                           // Only while the file still holds that digest in clear.
                           if (outcome != SecretStore::Outcome::Done ||
                               stored(s_passwordKey) != digest) {
                               if (outcome == SecretStore::Outcome::Done)
                                   SecretStore::remove(secretKey);
                               return;
                           }
                           m_knownPassword = KnownPassword{secretKey, digest};
                           store(s_passwordKey, s_protectedPrefix + secretKey);
                       });
}

void KerboSettings::setPassword(const QString& text, QObject* context,
                                std::function<void(bool kept)> done)
{
    const int write = ++m_passwordWrites;
    QPointer<QObject> caller(context);
    // Whatever comes of the write, this run knows the digest.
    erase(s_notKeptKey);
    // The old entry goes once the file points at the new one (or at nothing).
    const auto finish = [this, caller, done](const std::optional<QString>& oldSecretKey,
                                             bool kept) {
        if (oldSecretKey)
            SecretStore::remove(*oldSecretKey);
        if (caller && done)
            done(kept);
    };

    if (text.isEmpty()) {
        const std::optional<QString> oldSecretKey = secretKeyOf(stored(s_passwordKey));
        m_pendingPassword.reset();
        m_unstoredPassword.reset();
        m_knownPassword.reset();
        store(s_passwordKey, QString());
        finish(oldSecretKey, true);
        return;
    }

    m_pendingPassword = text;
    const QString secretKey = newSecretKey();
    SecretStore::write(
        secretKey, text, this,
        [this, write, secretKey, text, finish](SecretStore::Outcome outcome, const QString&) {
            if (write != m_passwordWrites) {
                // A newer digest (or a removal) came meanwhile: this one is not wanted.
                if (outcome == SecretStore::Outcome::Done)
                    SecretStore::remove(secretKey);
                return;
            }
            const std::optional<QString> oldSecretKey = secretKeyOf(stored(s_passwordKey));
            m_pendingPassword.reset();
            if (outcome == SecretStore::Outcome::Done) {
                m_unstoredPassword.reset();
                m_knownPassword = KnownPassword{secretKey, text};
                store(s_passwordKey, s_protectedPrefix + secretKey);
            } else {
                // No secret store: keep the digest for this run and leave nothing in the
                // file, not even an older plain value that no longer matches the account.
                m_unstoredPassword = text;
                m_knownPassword.reset();
                erase(s_passwordKey);
                store(s_notKeptKey, QStringLiteral("true"));
            }
            finish(oldSecretKey, outcome == SecretStore::Outcome::Done);
        });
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

bool KerboSettings::copyAddressOnUpload() const
{
    return stored(QStringLiteral("CopyAddress")) != QLatin1String("0");
}

void KerboSettings::setCopyAddressOnUpload(bool copy)
{
    store(QStringLiteral("CopyAddress"), copy ? QStringLiteral("1") : QStringLiteral("0"));
}

int KerboSettings::uploadExpiry() const
{
    return qMax(0, stored(QStringLiteral("UploadExpiry")).toInt());
}

void KerboSettings::setUploadExpiry(int seconds)
{
    store(QStringLiteral("UploadExpiry"), QString::number(qMax(0, seconds)));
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
