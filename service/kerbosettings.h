// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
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
    // settings file; see kerbosettings.cpp for how the file refers to it. Nothing here waits
    // for the store: password() is the digest as far as this run knows it without asking the
    // store (written or read by this object, or never stored), and "" otherwise;
    // readPassword() asks the store when it has to and tells done on the event loop, or at
    // once when the digest is known. gone is true when the store answered that it no longer
    // holds the digest (or an earlier run could not keep it); a store that did not answer in
    // time gives "" and false, and is asked again at the next read.
    // A digest left in clear by an earlier version is moved into the secret store the first
    // time it is read, when there is one.
    using PasswordReply = std::function<void(const QString& digest, bool gone)>;
    QString password() const;
    void readPassword(QObject* context, PasswordReply done);
    // done (with context alive) hears whether the secret store took the digest; without one it
    // lives in this run's memory only (passwordInMemoryOnly()).
    void setPassword(const QString& text, QObject* context = nullptr,
                     std::function<void(bool kept)> done = {});
    // Moves a digest left in clear into the secret store now, without reading the store when
    // there is none in clear.
    void protectLegacyPassword();
    // True when the digest of this run could not go to a secret store: the next start will not
    // know it.
    bool passwordInMemoryOnly() const { return m_unstoredPassword.has_value(); }
    // True when an earlier run had the account's digest in memory only, so it is gone now: the
    // user has to type the password again. Asks nothing of the secret store.
    bool passwordLost() const;
    QString autostart() const;
    void setAutostart(const QString& text);
    QString autoupdate() const;
    void setAutoupdate(const QString& text);
    QString saveDialogPath() const;
    void setSaveDialogPath(const QString& text);
    // Whether an upload's address goes to the clipboard as soon as the upload is done
    // ("CopyAddress"): on unless it is "0".
    bool copyAddressOnUpload() const;
    void setCopyAddressOnUpload(bool copy);
    // How long the next upload lasts on the service, in seconds, 0 for ever ("UploadExpiry"):
    // the choice of the last upload.
    int uploadExpiry() const;
    void setUploadExpiry(int seconds);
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
    void protectLegacyPassword(const QString& digest);

    QSettings* m_settings;
    // The digest of this run when no secret store took it: it lives in memory only.
    std::optional<QString> m_unstoredPassword;
    // The digest on its way into the secret store, and which write is the newest.
    std::optional<QString> m_pendingPassword;
    int m_passwordWrites = 0;
    // The digest as read from or written to the secret store, with the entry that holds it.
    struct KnownPassword
    {
        QString secretKey;
        QString digest;
    };
    std::optional<KnownPassword> m_knownPassword;
};
