#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kerbo {

class Database;

struct Account
{
    std::int64_t id = 0;
    std::string email;
    std::string passwordHash;
    int accountType = 0;
};

// Accounts by e-mail (compared without case). Call with the database lock held.
class AccountStore
{
public:
    explicit AccountStore(Database& db)
        : m_db(db)
    {}

    // The new account's id, or nullopt when the e-mail is taken.
    std::optional<std::int64_t> add(const std::string& email, const std::string& passwordHash,
                                    int accountType);
    std::optional<Account> findByEmail(const std::string& email);
    std::optional<Account> findById(std::int64_t id);
    // Also ends the account's sessions, which were opened with the old password.
    bool setPasswordHash(std::int64_t accountId, const std::string& passwordHash);

private:
    Database& m_db;
};

} // namespace kerbo
