// SPDX-License-Identifier: GPL-3.0-or-later
#include "updatesignature.h"

#include <QtEndian>

#include <sodium.h>

namespace {
// Changing it invalidates every signature made so far.
constexpr char s_context[] = "Kerbo update file v1";
// 64 bytes, the longest digest BLAKE2b gives. The length goes into the hash itself, so the init
// and final calls must both use this constant.
constexpr int s_hashSize = crypto_generichash_BYTES_MAX;

bool sodiumReady()
{
    // Run once per process; later calls get the remembered result. sign, verify and the key
    // functions refuse to work when it is false.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QByteArray bigEndian32(quint32 value)
{
    // Most significant byte first on every machine, so that signer and checker agree: 111 becomes
    // 00 00 00 6f.
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}
} // namespace

struct UpdateSignature::Hash
{
    crypto_generichash_state state;
};

// The path is kept as UTF-8 because message() puts its length in bytes, not in characters, before
// it.
UpdateSignature::UpdateSignature(int version, const QString& path)
    : m_hash(std::make_unique<Hash>())
    , m_version(version)
    , m_path(path.toUtf8())
{
    sodiumReady();
    crypto_generichash_init(&m_hash->state, nullptr, 0, s_hashSize);
}

UpdateSignature::~UpdateSignature() = default;

void UpdateSignature::addData(const QByteArray& bytes)
{
    crypto_generichash_update(&m_hash->state,
                              reinterpret_cast<const unsigned char*>(bytes.constData()),
                              static_cast<unsigned long long>(bytes.size()));
}

QByteArray UpdateSignature::message() const
{
    // The hash state is copied, so more data may still follow.
    crypto_generichash_state state = m_hash->state;
    // For the path "bin/kerbo" the message has 21 bytes of context with its closing zero, 4 of
    // version, 4 of length, 9 of path and 64 of digest: 102 in all.
    QByteArray digest(s_hashSize, '\0');
    crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(digest.data()), s_hashSize);
    // Every field has a fixed size or a length in front, so no two inputs give one message.
    return QByteArray(s_context, sizeof s_context) + bigEndian32(quint32(m_version)) +
           bigEndian32(quint32(m_path.size())) + m_path + digest;
}

bool UpdateSignature::verify(const QByteArray& signature, const QList<QByteArray>& publicKeys) const
{
    if (!sodiumReady() || signature.size() != SignatureSize)
        return false;
    const QByteArray text = message();
    for (const QByteArray& key : publicKeys) {
        // The verification reads 32 bytes of key, so one of another size is passed over and the
        // remaining keys still get their turn.
        if (key.size() != PublicKeySize)
            continue;
        if (crypto_sign_verify_detached(
                reinterpret_cast<const unsigned char*>(signature.constData()),
                reinterpret_cast<const unsigned char*>(text.constData()),
                static_cast<unsigned long long>(text.size()),
                reinterpret_cast<const unsigned char*>(key.constData())) == 0)
            return true;
    }
    // Also reached with an empty key list: without keys no signature is valid.
    return false;
}

QByteArray UpdateSignature::sign(const QByteArray& secretKey) const
{
    // An empty result means failure. The size check matters because the signing call reads 64
    // bytes of key without knowing the array's length.
    if (!sodiumReady() || secretKey.size() != SecretKeySize)
        return {};
    const QByteArray text = message();
    QByteArray signature(SignatureSize, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(text.constData()),
                         static_cast<unsigned long long>(text.size()),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

bool UpdateSignature::isProgramCode(const QByteArray& start)
{
    // The literal is split because "E" is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    return start.startsWith("\x7f"
                            "ELF") ||
           start.startsWith("#!");
}

std::optional<QList<QByteArray>> UpdateSignature::parsePublicKeys(const QString& hexList)
{
    QList<QByteArray> keys;
    for (const QString& part : hexList.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QByteArray hex = part.trimmed().toLatin1();
        if (hex.isEmpty())
            continue;
        const QByteArray key = QByteArray::fromHex(hex);
        // fromHex drops characters it does not know, so the key is turned back and compared.
        // Unlike in a manifest, upper-case digits are accepted. One bad key rejects the whole
        // list, while an empty string gives an empty list.
        if (hex.size() != 2 * PublicKeySize || key.size() != PublicKeySize ||
            key.toHex() != hex.toLower())
            return std::nullopt;
        keys << key;
    }
    return keys;
}

bool UpdateSignature::generateKeyPair(QByteArray* publicKey, QByteArray* secretKey)
{
    if (!sodiumReady())
        return false;
    // Both arrays must have their full size before the call, which writes straight into them.
    // Neither pointer may be null.
    publicKey->resize(PublicKeySize);
    secretKey->resize(SecretKeySize);
    return crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey->data()),
                               reinterpret_cast<unsigned char*>(secretKey->data())) == 0;
}

QByteArray UpdateSignature::publicKeyOf(const QByteArray& secretKey)
{
    if (!sodiumReady() || secretKey.size() != SecretKeySize)
        return {};
    QByteArray key(PublicKeySize, '\0');
    // An Ed25519 secret key in libsodium's form carries its public key in the last 32 bytes; this
    // copies them out.
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(key.data()),
                                 reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return key;
}
