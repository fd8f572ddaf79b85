// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwordhasher.h"

#include "codec.h"
#include "sodiuminit.h"
#include "utf8.h"

#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace kerbo {

// Hashes client digests with libsodium's Argon2id and checks them against stored hashes. verify()
// takes the cost and salt out of the stored text and recomputes the hash, leaving other formats to
// libsodium's own check. verifyDummy() runs the same path against a hash made once and shared
// under the mutex. The constructor initialises libsodium before any of this can run.
PasswordHasher::PasswordHasher()
{
    ensureSodium();
}

std::string PasswordHasher::hash(std::string_view digest)
{
    char out[crypto_pwhash_STRBYTES];
    // The result is text that carries its own salt and cost, so verify() needs nothing else stored
    // beside it.
    const int rc =
        crypto_pwhash_str(out, digest.data(), digest.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE);
    return rc == 0 ? std::string(out) : std::string();
}

namespace {

// The parts of an encoded Argon2id hash, "$argon2id$v=19$m=65536,t=2,p=1$SALT$HASH".
struct EncodedHash
{
    unsigned long long opslimit = 0;
    std::size_t memlimit = 0;
    std::string salt;
    std::string hash;
};

std::optional<EncodedHash> parseArgon2id(const std::string& encoded)
{
    unsigned long memoryKiB = 0;
    unsigned long passes = 0;
    unsigned long lanes = 0;
    int consumed = 0;
    // %n is not counted in the result, so three fields are expected. It is set only if the "$"
    // after the lanes matched, so `consumed` still at 0 means the text broke off there. Lanes must
    // be 1, as crypto_pwhash() has no parameter for them.
    if (std::sscanf(encoded.c_str(), "$argon2id$v=19$m=%lu,t=%lu,p=%lu$%n", &memoryKiB, &passes,
                    &lanes, &consumed) != 3 ||
        consumed == 0 || lanes != 1) {
        return std::nullopt;
    }
    const std::string rest = encoded.substr(static_cast<std::size_t>(consumed));
    const std::size_t dollar = rest.find('$');
    if (dollar == std::string::npos) {
        return std::nullopt;
    }
    const auto decode = [](const std::string& text, std::string& out) {
        // Base64 decodes to fewer bytes than it has characters, so the text's size is room enough;
        // the surplus is cut off afterwards.
        out.resize(text.size());
        std::size_t length = 0;
        if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(),
                              text.c_str(), text.size(), nullptr, &length, nullptr,
                              sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0) {
            return false;
        }
        out.resize(length);
        return true;
    };
    EncodedHash parts;
    parts.opslimit = passes;
    // The text counts in KiB, crypto_pwhash() in bytes: 65536 becomes 67108864.
    parts.memlimit = std::size_t(memoryKiB) * 1024;
    if (!decode(rest.substr(0, dollar), parts.salt) ||
        !decode(rest.substr(dollar + 1), parts.hash) ||
        parts.salt.size() != crypto_pwhash_SALTBYTES || parts.hash.size() < 16) {
        return std::nullopt;
    }
    return parts;
}

} // namespace

PasswordHasher::Verdict PasswordHasher::verify(const std::string& storedHash,
                                               std::string_view digest)
{
    // libsodium's own check reads a hash it had no memory for as a wrong password, so the
    // hash is recomputed here, where the two differ.
    const auto parts = parseArgon2id(storedHash);
    if (!parts) {
        return crypto_pwhash_str_verify(storedHash.c_str(), digest.data(), digest.size()) == 0
                   ? Verdict::Match
                   : Verdict::Mismatch;
    }
    std::string computed(parts->hash.size(), '\0');
    // Cleared so that an older error is not taken for this call's: below, EINVAL means unusable
    // parameters and anything else counts as lack of memory.
    errno = 0;
    if (crypto_pwhash(reinterpret_cast<unsigned char*>(computed.data()), computed.size(),
                      digest.data(), digest.size(),
                      reinterpret_cast<const unsigned char*>(parts->salt.data()), parts->opslimit,
                      parts->memlimit, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return errno == EINVAL ? Verdict::Mismatch : Verdict::OutOfMemory;
    }
    // Compares in constant time, so the time taken does not show how many leading bytes agree.
    return sodium_memcmp(computed.data(), parts->hash.data(), computed.size()) == 0
               ? Verdict::Match
               : Verdict::Mismatch;
}

PasswordHasher::Verdict PasswordHasher::verifyDummy(std::string_view digest)
{
    std::string dummy;
    {
        // The first caller makes the hash while others wait. If that fails it stays empty and the
        // next call tries again. Copying it out lets the slow verify() run without the lock.
        std::lock_guard lock(m_mutex);
        if (m_dummyHash.empty()) {
            char out[crypto_pwhash_STRBYTES];
            if (crypto_pwhash_str(out, "", 0, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                  crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0) {
                m_dummyHash = out;
            }
        }
        dummy = m_dummyHash;
    }
    if (dummy.empty()) {
        return Verdict::OutOfMemory;
    }
    // Even a digest that fits the dummy is reported as Mismatch.
    return verify(dummy, digest) == Verdict::OutOfMemory ? Verdict::OutOfMemory : Verdict::Mismatch;
}

std::string PasswordHasher::digestOfTyped(std::string_view typedPassword)
{
    std::string latin1;
    latin1.reserve(typedPassword.size());
    for (const char32_t cp : utf8::decode(typedPassword)) {
        if (cp < 0x100) {
            latin1 += static_cast<char>(cp);
        } else {
            // Beyond the Basic Multilingual Plane a character is two UTF-16 units on the client.
            latin1.append(cp > 0xFFFF ? 2 : 1, '?');
        }
    }
    return codec::md5Hex(latin1);
}

} // namespace kerbo
