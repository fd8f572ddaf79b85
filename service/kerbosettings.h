// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QSettings;

// The program's persistent settings: text values under fixed keys in the "Kerbo" scope
// ($XDG_CONFIG_HOME/Kerbo/Kerbo.conf), shared with the updater. An absent key reads as "".
// Every write is on disk when the setter returns, and every read sees what another process
// wrote last.
class KerboSettings : public QObject
{
    Q_OBJECT

public:
    static KerboSettings* instance();

    KerboSettings();
    ~KerboSettings() override;

    QString value(const QString& key) const;
    void setValue(const QString& key, const QString& text);
    void remove(const QString& key);

    QString username() const;
    void setUsername(const QString& text);
    // The account's password digest. Kept in the desktop's secret store, never in the
    // settings file; see kerbosettings.cpp for how the file refers to it.
    // A digest left in clear by an earlier version is moved into the secret store the first
    // time it is read, when there is one.
    QString password() const;
    void setPassword(const QString& text);
    // Moves a digest left in clear into the secret store now, without reading the store when
    // there is none in clear.
    void protectLegacyPassword();
    // True when the digest of this run could not go to a secret store: the next start will not
    // know it.
    bool passwordInMemoryOnly() const { return m_unstoredPassword.has_value(); }
    // True when an earlier run had the account's digest in memory only, so it is gone now: the
    // user has to type the password again. Reads nothing from the secret store.
    bool passwordLost() const;
    // True when the password of the stored account is gone: lost as above, or the secret store
    // answers that it no longer holds the digest the settings point at (a new keyring, or the
    // entry removed). Asks the secret store; a store that cannot be reached is not taken as an
    // answer.
    bool passwordGone() const;
    QString autostart() const;
    void setAutostart(const QString& text);
    QString autoupdate() const;
    void setAutoupdate(const QString& text);
    QString saveDialogPath() const;
    void setSaveDialogPath(const QString& text);
    // The web service's base address ("ServiceUrl"): the built-in KERBO_SERVICE_URL unless the
    // user chose another. A stored address that ServiceAddress refuses (a plain http:// one off
    // the loopback, edited into the file by hand) reads as the built-in one, so credentials
    // never go to it. Storing the built-in address removes the key.
    QString serviceUrl() const;
    void setServiceUrl(const QString& text);

private:
    QString stored(const QString& key) const;
    void store(const QString& key, const QString& text);
    void erase(const QString& key);
    void protectLegacyPassword(const QString& digest) const;

    QSettings* m_settings;
    // The digest of this run when no secret store took it: it lives in memory only.
    std::optional<QString> m_unstoredPassword;
};
