/*
 * Adds, finds and updates rows of the accounts table through a shared Database, preparing a new
 * statement for each call. Both lookups select the same four columns in the same order, which
 * readAccount relies on to fill an Account. The lock must stay held from the insert in add until
 * its id is read, because the connection remembers only its latest insert.
 */
#include "accountstore.h"

#include "database.h"

#include <ctime>

namespace kerbo {

namespace {

Account readAccount(const Statement& row)
{
    Account account;
    account.id = row.integer(0);
    account.email = row.text(1);
    account.passwordHash = row.text(2);
    account.accountType = static_cast<int>(row.integer(3));
    return account;
}

} // namespace

std::optional<std::int64_t> AccountStore::add(const std::string& email,
                                              const std::string& passwordHash, int accountType)
{
    try {
        m_db.prepare("INSERT INTO accounts (email, password_hash, account_type, created_at) "
                     "VALUES (?1, ?2, ?3, ?4)")
            .bind(1, email)
            .bind(2, passwordHash)
            .bind(3, std::int64_t(accountType))
            .bind(4, std::int64_t(std::time(nullptr)))
            .run();
    } catch (const DatabaseError& error) {
        // The UNIQUE e-mail column makes the insert itself the test for a taken address, so no
        // earlier lookup can go stale; other database errors go on to the caller.
        if (Database::isConstraintError(error)) {
            return std::nullopt;
        }
        throw;
    }
    return m_db.lastInsertId();
}

std::optional<Account> AccountStore::findByEmail(const std::string& email)
{
    auto query = m_db.prepare(
        "SELECT id, email, password_hash, account_type FROM accounts WHERE email = ?1");
    query.bind(1, email);
    if (!query.step()) {
        return std::nullopt;
    }
    return readAccount(query);
}

std::optional<Account> AccountStore::findById(std::int64_t id)
{
    auto query =
        m_db.prepare("SELECT id, email, password_hash, account_type FROM accounts WHERE id = ?1");
    query.bind(1, id);
    if (!query.step()) {
        return std::nullopt;
    }
    return readAccount(query);
}

bool AccountStore::setPasswordHash(std::int64_t accountId, const std::string& passwordHash)
{
    return m_db.transaction([&] {
        m_db.prepare("UPDATE accounts SET password_hash = ?1 WHERE id = ?2")
            .bind(1, passwordHash)
            .bind(2, accountId)
            .run();
        // Taken before the DELETE below, which would replace the count; an unknown id gives false.
        const bool changed = m_db.changes() > 0;
        m_db.prepare("DELETE FROM sessions WHERE account_id = ?1").bind(1, accountId).run();
        return changed;
    });
}

} // namespace kerbo
