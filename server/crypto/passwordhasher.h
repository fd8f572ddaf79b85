// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace kerbo {

// Argon2id hashes of the password digests the client sends. Each hash takes tens of MiB and
// blocks its thread for a while: the service runs them on a WorkPool of their own, which also
// bounds how many run at once.
class PasswordHasher
{
public:
    PasswordHasher();

    enum class Verdict { Match, Mismatch, OutOfMemory };

    // The hash to store, or "" when the system is out of memory.
    std::string hash(std::string_view digest);
    // OutOfMemory says nothing about the password: the check could not run.
    Verdict verify(const std::string& storedHash, std::string_view digest);
    // Spends the time of a verification without a stored hash, so an unknown e-mail cannot be
    // told apart from a wrong password by the time the reply takes (or by running out of
    // memory where a real check would). Never Match.
    Verdict verifyDummy(std::string_view digest);

    // The digest the client sends for a typed (UTF-8) password: lowercase hex MD5 of its
    // Latin-1 bytes, each character outside Latin-1 counted as "?" per UTF-16 unit, as Kerbo
    // hashes what its user types.
    static std::string digestOfTyped(std::string_view typedPassword);

private:
    std::mutex m_mutex;
    std::string m_dummyHash;
};

} // namespace kerbo
