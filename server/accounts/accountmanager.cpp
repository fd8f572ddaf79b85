// SPDX-License-Identifier: GPL-3.0-or-later
#include "accountmanager.h"

#include "passwordhasher.h"
#include "store.h"
#include "utf8.h"

namespace kerbo {

// Checks e-mail addresses, passwords and group titles against fixed rules before the store is
// asked, and gives each result as an Outcome that describe() puts into words. Creating an account
// and setting a password share one path: the typed password is checked, digested and hashed, and
// the hash is what gets stored. Accounts are found by e-mail; new hashes and groups are then
// written under the account's id. The store and the hasher are held by reference and must outlive
// the manager.
bool AccountManager::isValidEmail(const std::string& email)
{
    // Sizes are in bytes, and "a@b" is the shortest address that fits. Text that sanitize() would
    // change is refused, not repaired.
    if (email.size() < 3 || email.size() > 254 || utf8::sanitize(email) != email) {
        return false;
    }
    const std::size_t at = email.find('@');
    if (at == 0 || at == std::string::npos || at == email.size() - 1 ||
        email.find('@', at + 1) != std::string::npos) {
        return false;
    }
    // Unsigned, so that bytes of non-ASCII letters (0x80 and up) cannot turn negative and fall
    // under the 0x20 test. A colon is refused because Authenticator::basicCredentials() ends the
    // user name at the first one.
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
    if (const Outcome rule = checkPassword(typedPassword); rule != Outcome::Done) {
        return rule;
    }
    if (m_store.accountByEmail(email)) {
        return Outcome::Duplicate;
    }
    // Hashing takes a while and must not hold the database.
    const std::string hash = m_hasher.hash(PasswordHasher::digestOfTyped(typedPassword));
    if (hash.empty()) {
        return Outcome::Failed;
    }
    // The lookup above spares a needless hash but does not settle the matter: the address may be
    // taken while the hash is computed, so a false from addAccount() counts as a duplicate too.
    return m_store.addAccount(email, hash, accountType) ? Outcome::Done : Outcome::Duplicate;
}

AccountManager::Outcome AccountManager::setPassword(const std::string& email,
                                                    const std::string& typedPassword)
{
    if (const Outcome rule = checkPassword(typedPassword); rule != Outcome::Done) {
        return rule;
    }
    const std::optional<Account> account = m_store.accountByEmail(email);
    if (!account) {
        return Outcome::UnknownAccount;
    }
    const std::string hash = m_hasher.hash(PasswordHasher::digestOfTyped(typedPassword));
    if (hash.empty()) {
        return Outcome::Failed;
    }
    // The account may have gone while the hash was computed, so a failed update is reported like a
    // failed lookup.
    return m_store.setPasswordHash(account->id, hash) ? Outcome::Done : Outcome::UnknownAccount;
}

AccountManager::Outcome AccountManager::checkPassword(const std::string& typedPassword)
{
    if (typedPassword.empty()) {
        return Outcome::EmptyPassword;
    }
    // Counted in characters: seven two-byte letters fill 14 bytes and are still too short.
    return utf8::length(typedPassword) < kMinPasswordLength ? Outcome::ShortPassword
                                                            : Outcome::Done;
}

// Writes `id` only on the way to Done; on a refusal the caller's value stays as it was.
AccountManager::Outcome AccountManager::addGroup(const std::string& email, const std::string& title,
                                                 std::int64_t& id)
{
    const std::string clean = utf8::sanitize(title);
    if (clean.find_first_not_of(" \t") == std::string::npos) {
        return Outcome::NoTitle;
    }
    if (utf8::length(clean) > kMaxTitleLength) {
        return Outcome::LongTitle;
    }
    const auto account = m_store.accountByEmail(email);
    if (!account) {
        return Outcome::UnknownAccount;
    }
    for (const UploadGroup& group : m_store.groupsOf(account->id)) {
        // An exact comparison of the sanitized title, so "Trip" and "trip" can stand side by side.
        if (group.title == clean) {
            return Outcome::DuplicateTitle;
        }
    }
    id = m_store.addGroup(account->id, clean);
    return Outcome::Done;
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
    case Outcome::ShortPassword:
        return "The password must have at least 8 characters.";
    case Outcome::NoTitle:
        return "The group needs a title";
    case Outcome::LongTitle:
        return "The title is too long (500 characters at most)";
    case Outcome::DuplicateTitle:
        return "The account " + email + " already has a group of that title";
    case Outcome::Duplicate:
        return "An account with the e-mail " + email + " already exists";
    case Outcome::UnknownAccount:
        return "There is no account with the e-mail " + email;
    case Outcome::Failed:
        // Leaves the switch for the text at the end, which is about hashing; a new outcome needs a
        // case of its own or it gets that text.
        break;
    }
    return "The password could not be hashed (out of memory)";
}

} // namespace kerbo
