// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The publisher's Ed25519 signature of one file of a release, as the release tool makes it and
// the Updater checks it. What is signed binds the file to its place: a fixed context, the
// version number of the release folder, the file's path in the installation directory and the
// BLAKE2b-512 hash of its bytes. A signed file of an older release, or one signed for another
// path, is therefore no good in its place.
class UpdateSignature
{
public:
    static constexpr int SignatureSize = 64;
    static constexpr int PublicKeySize = 32;
    static constexpr int SecretKeySize = 64;

    UpdateSignature(int version, const QString& path);
    ~UpdateSignature();
    UpdateSignature(const UpdateSignature&) = delete;
    UpdateSignature& operator=(const UpdateSignature&) = delete;

    // Feeds the file's bytes, in any number of pieces.
    void addData(const QByteArray& bytes);

    // Valid when signature is exactly one Ed25519 signature, by one of the keys, of the
    // message for what was fed so far.
    bool verify(const QByteArray& signature, const QList<QByteArray>& publicKeys) const;
    QByteArray sign(const QByteArray& secretKey) const;

    // Program code is what the system would run: an ELF file (programs, libraries) or a script
    // with a #! line. start is the beginning of the file (four bytes suffice).
    static bool isProgramCode(const QByteArray& start);

    // Public keys from their hex form, separated by ';' (blanks around them allowed); nullopt
    // when one of them is not 64 hex digits.
    static std::optional<QList<QByteArray>> parsePublicKeys(const QString& hexList);
    // A fresh key pair; false only when the system's random source fails.
    static bool generateKeyPair(QByteArray* publicKey, QByteArray* secretKey);
    static QByteArray publicKeyOf(const QByteArray& secretKey);

private:
    QByteArray message() const;

    struct Hash;
    std::unique_ptr<Hash> m_hash;
    int m_version;
    QByteArray m_path;
};
