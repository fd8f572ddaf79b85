// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    enum class Outcome { Done, InvalidEmail, EmptyPassword, Duplicate, UnknownAccount, Failed };

    AccountManager(Store& store, PasswordHasher& hasher)
        : m_store(store)
        , m_hasher(hasher)
    {}

    Outcome create(const std::string& email, const std::string& typedPassword, int accountType);
    Outcome setPassword(const std::string& email, const std::string& typedPassword);
    // The new group's id, or nullopt when the account is unknown.
    std::optional<std::int64_t> addGroup(const std::string& email, const std::string& title);

    static bool isValidEmail(const std::string& email);
    static std::string describe(Outcome outcome, const std::string& email);

private:
    Store& m_store;
    PasswordHasher& m_hasher;
};

} // namespace kerbo
