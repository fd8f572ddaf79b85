// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kerbo {

class Store;
class PasswordHasher;

// Creating accounts, setting passwords and adding groups, from typed passwords: what the
// administration commands and the sign-up page share.
class AccountManager
{
public:
    enum class Outcome {
        Done,
        InvalidEmail,
        EmptyPassword,
        ShortPassword,
        Duplicate,
        UnknownAccount,
        Failed,
        NoTitle,
        LongTitle,
        DuplicateTitle
    };
    // One rule for every password and group title, whoever sets it.
    static constexpr std::size_t kMinPasswordLength = 8; // characters
    static constexpr std::size_t kMaxTitleLength = 500;  // characters, as a screenshot's title

    AccountManager(Store& store, PasswordHasher& hasher)
        : m_store(store)
        , m_hasher(hasher)
    {}

    Outcome create(const std::string& email, const std::string& typedPassword, int accountType);
    Outcome setPassword(const std::string& email, const std::string& typedPassword);
    // Done with the new group's id in `id`, or why not.
    Outcome addGroup(const std::string& email, const std::string& title, std::int64_t& id);
    // The outcome a typed password gets (Done when it may be used).
    static Outcome checkPassword(const std::string& typedPassword);

    static bool isValidEmail(const std::string& email);
    static std::string describe(Outcome outcome, const std::string& email);

private:
    Store& m_store;
    PasswordHasher& m_hasher;
};

} // namespace kerbo
