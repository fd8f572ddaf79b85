// SPDX-License-Identifier: GPL-3.0-or-later
#include "accountmanager.h"

#include "passwordhasher.h"
#include "store.h"
#include "utf8.h"

namespace kerbo {

bool AccountManager::isValidEmail(const std::string& email)
{
    if (email.size() < 3 || email.size() > 254 || utf8::sanitize(email) != email) {
        return false;
    }
    const std::size_t at = email.find('@');
    if (at == 0 || at == std::string::npos || at == email.size() - 1 ||
        email.find('@', at + 1) != std::string::npos) {
        return false;
    }
    for (unsigned char c : email) {
        if (c <= 0x20 || c == 0x7F || c == ':' || c == '<' || c == '>' || c == '"') {
            return false;
        }
    }
    return true;
}

AccountManager::Outcome AccountManager::create(const std::string& email,
                                               const std::string& typedPassword, int accountType)
{
    if (!isValidEmail(email)) {
        return Outcome::InvalidEmail;
    }
    if (typedPassword.empty()) {
        return Outcome::EmptyPassword;
    }
    if (m_store.accountByEmail(email)) {
        return Outcome::Duplicate;
    }
    // Hashing takes a while and must not hold the database.
    const std::string hash = m_hasher.hash(PasswordHasher::digestOfTyped(typedPassword));
    if (hash.empty()) {
        return Outcome::Failed;
    }
    return m_store.addAccount(email, hash, accountType) ? Outcome::Done : Outcome::Duplicate;
}

AccountManager::Outcome AccountManager::setPassword(const std::string& email,
                                                    const std::string& typedPassword)
{
    if (typedPassword.empty()) {
        return Outcome::EmptyPassword;
    }
    const std::optional<Account> account = m_store.accountByEmail(email);
    if (!account) {
        return Outcome::UnknownAccount;
    }
    const std::string hash = m_hasher.hash(PasswordHasher::digestOfTyped(typedPassword));
    if (hash.empty()) {
        return Outcome::Failed;
    }
    return m_store.setPasswordHash(account->id, hash) ? Outcome::Done : Outcome::UnknownAccount;
}

std::optional<std::int64_t> AccountManager::addGroup(const std::string& email,
                                                     const std::string& title)
{
    const auto account = m_store.accountByEmail(email);
    if (!account) {
        return std::nullopt;
    }
    return m_store.addGroup(account->id, utf8::sanitize(title));
}

std::string AccountManager::describe(Outcome outcome, const std::string& email)
{
    switch (outcome) {
    case Outcome::Done:
        return "Done";
    case Outcome::InvalidEmail:
        return "'" + email + "' is not a valid e-mail address";
    case Outcome::EmptyPassword:
        return "The password must not be empty";
    case Outcome::Duplicate:
        return "An account with the e-mail " + email + " already exists";
    case Outcome::UnknownAccount:
        return "There is no account with the e-mail " + email;
    case Outcome::Failed:
        break;
    }
    return "The password could not be hashed (out of memory)";
}

} // namespace kerbo
