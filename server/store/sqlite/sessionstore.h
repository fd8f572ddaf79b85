#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kerbo {

class Database;

struct SessionRecord
{
    std::int64_t accountId = 0;
    std::string credentialTag;
};

// Log-in sessions, keyed by the hash of their id. Call with the database lock held.
class SessionStore
{
public:
    explicit SessionStore(Database& db)
        : m_db(db)
    {}

    void add(const std::string& tokenHash, std::int64_t accountId, const std::string& credentialTag,
             std::int64_t expiresAt);
    // The session unless it is unknown or expired at `now`.
    std::optional<SessionRecord> find(const std::string& tokenHash, std::int64_t now);
    void removeExpired(std::int64_t now);

private:
    Database& m_db;
};

} // namespace kerbo
