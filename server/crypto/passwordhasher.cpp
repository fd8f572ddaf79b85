#include "passwordhasher.h"

#include "codec.h"
#include "sodiuminit.h"
#include "utf8.h"

#include <sodium.h>

#include <cerrno>

namespace kerbo {

PasswordHasher::PasswordHasher()
{
    ensureSodium();
}

std::string PasswordHasher::hash(std::string_view digest)
{
    char out[crypto_pwhash_STRBYTES];
    const int rc =
        crypto_pwhash_str(out, digest.data(), digest.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE);
    return rc == 0 ? std::string(out) : std::string();
}

PasswordHasher::Verdict PasswordHasher::verify(const std::string& storedHash,
                                               std::string_view digest)
{
    errno = 0;
    if (crypto_pwhash_str_verify(storedHash.c_str(), digest.data(), digest.size()) == 0) {
        return Verdict::Match;
    }
    // A mismatch sets EINVAL; the 64 MiB the check needs may not be there.
    return errno == ENOMEM ? Verdict::OutOfMemory : Verdict::Mismatch;
}

PasswordHasher::Verdict PasswordHasher::verifyDummy(std::string_view digest)
{
    std::string dummy;
    {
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
