/*
 * Keeps sessions under a token hash, with expiry judged by the time each caller passes in. Lookup
 * and clean-up split at the same instant: a session expiring at 100 is found at 99, while at 100
 * it is no longer found and may be deleted.
 */
#include "sessionstore.h"

#include "database.h"

namespace kerbo {

void SessionStore::add(const std::string& tokenHash, std::int64_t accountId,
                       const std::string& credentialTag, std::int64_t expiresAt)
{
    m_db.prepare("INSERT INTO sessions (token_hash, account_id, credential_tag, expires_at) "
                 "VALUES (?1, ?2, ?3, ?4)")
        .bindBlob(1, tokenHash)
        .bind(2, accountId)
        .bindBlob(3, credentialTag)
        .bind(4, expiresAt)
        .run();
}

std::optional<SessionRecord> SessionStore::find(const std::string& tokenHash, std::int64_t now)
{
    auto query = m_db.prepare("SELECT account_id, credential_tag FROM sessions "
                              "WHERE token_hash = ?1 AND expires_at > ?2");
    query.bindBlob(1, tokenHash).bind(2, now);
    if (!query.step()) {
        return std::nullopt;
    }
    return SessionRecord{query.integer(0), query.text(1)};
}

void SessionStore::removeExpired(std::int64_t now)
{
    m_db.prepare("DELETE FROM sessions WHERE expires_at <= ?1").bind(1, now).run();
}

} // namespace kerbo
