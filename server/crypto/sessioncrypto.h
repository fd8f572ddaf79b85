// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kerbo {

// Session ids are 32 random bytes, handed out as hex. The database holds only their hash, plus
// a tag of the log-in credentials keyed with the id itself: a later request proves its Basic
// credentials are those of the log-in without the database holding anything that would let a
// reader of the file test password guesses quickly.
class SessionCrypto
{
public:
    static constexpr std::size_t kTokenBytes = 32;

    static std::string newToken(); // raw bytes
    static std::string tokenText(std::string_view token);
    static std::optional<std::string> parseTokenText(std::string_view text);

    static std::string tokenHash(std::string_view token);
    static std::string credentialTag(std::string_view token, std::string_view email,
                                     std::string_view digest);
    static bool equal(std::string_view a, std::string_view b);

    // Random bytes encoded for use in a file name and an address.
    static std::string randomId(std::size_t bytes);
};

} // namespace kerbo
