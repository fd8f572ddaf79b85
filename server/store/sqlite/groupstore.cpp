/*
 * Inserts and lists an account's upload groups and checks who owns one, each call running a single
 * statement on the shared Database.
 */
#include "groupstore.h"

#include "database.h"

namespace kerbo {

std::int64_t GroupStore::add(std::int64_t accountId, const std::string& title)
{
    m_db.prepare("INSERT INTO upload_groups (account_id, title) VALUES (?1, ?2)")
        .bind(1, accountId)
        .bind(2, title)
        .run();
    return m_db.lastInsertId();
}

std::vector<UploadGroup> GroupStore::ofAccount(std::int64_t accountId)
{
    auto query =
        m_db.prepare("SELECT id, title FROM upload_groups WHERE account_id = ?1 ORDER BY id");
    query.bind(1, accountId);
    std::vector<UploadGroup> groups;
    while (query.step()) {
        groups.push_back({query.integer(0), query.text(1)});
    }
    return groups;
}

// Both ids are matched in one query, so an unknown group and one of another account give the same
// false.
bool GroupStore::belongsTo(std::int64_t groupId, std::int64_t accountId)
{
    auto query = m_db.prepare("SELECT 1 FROM upload_groups WHERE id = ?1 AND account_id = ?2");
    query.bind(1, groupId).bind(2, accountId);
    return query.step();
}

} // namespace kerbo
