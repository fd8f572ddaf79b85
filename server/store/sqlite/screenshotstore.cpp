/*
 * Stores and reads the rows that describe screenshots, one statement per call. The insert turns a
 * group id of 0 into NULL and the lookup turns it back. Values are matched to columns by position,
 * so a new column has to be added to the SQL and to the numbered calls together.
 */
#include "screenshotstore.h"

#include "database.h"

namespace kerbo {

void ScreenshotStore::add(const ScreenshotRecord& r)
{
    auto insert = m_db.prepare(
        "INSERT INTO screenshots (id, account_id, group_id, title, description, width, height, "
        "size, created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    insert.bind(1, r.id).bind(2, r.accountId);
    // group_id references upload_groups, where a 0 would have to match a real group; NULL is
    // exempt from the foreign key check.
    if (r.groupId != 0) {
        insert.bind(3, r.groupId);
    } else {
        insert.bindNull(3);
    }
    insert.bind(4, r.title)
        .bind(5, r.description)
        .bind(6, std::int64_t(r.width))
        .bind(7, std::int64_t(r.height))
        .bind(8, r.size)
        .bind(9, r.createdAt)
        .run();
}

std::optional<ScreenshotRecord> ScreenshotStore::find(const std::string& id)
{
    auto query = m_db.prepare("SELECT id, account_id, group_id, title, description, width, height, "
                              "size, created_at FROM screenshots WHERE id = ?1");
    query.bind(1, id);
    if (!query.step()) {
        return std::nullopt;
    }
    ScreenshotRecord r;
    r.id = query.text(0);
    r.accountId = query.integer(1);
    r.groupId = query.isNull(2) ? 0 : query.integer(2);
    r.title = query.text(3);
    r.description = query.text(4);
    r.width = static_cast<int>(query.integer(5));
    r.height = static_cast<int>(query.integer(6));
    r.size = query.integer(7);
    r.createdAt = query.integer(8);
    return r;
}

// The ids come in no set order.
std::vector<std::string> ScreenshotStore::allIds()
{
    auto query = m_db.prepare("SELECT id FROM screenshots");
    std::vector<std::string> ids;
    while (query.step()) {
        ids.push_back(query.text(0));
    }
    return ids;
}

} // namespace kerbo
