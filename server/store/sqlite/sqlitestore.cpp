// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlitestore.h"

#include <set>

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

SqliteStore::SqliteStore(const std::filesystem::path& databaseFile,
                         const std::filesystem::path& picturesFolder)
    : m_db(databaseFile.string())
    , m_reads(databaseFile.string())
    , m_files(picturesFolder)
    , m_commits([this](const std::vector<const ScreenshotRecord*>& rows) {
        // One sync of the folder makes the names of the batch's files durable before their
        // rows exist.
        m_files.syncFolder();
        auto lock = m_db.lock();
        m_db.transaction([&] {
            for (const ScreenshotRecord* row : rows) {
                insertRow(*row);
            }
        });
    })
{}

std::optional<std::int64_t>
SqliteStore::addAccount(const std::string& email, const std::string& passwordHash, int accountType)
{
    auto lock = m_db.lock();
    try {
        m_db.prepare("INSERT INTO accounts (email, password_hash, account_type, created_at) "
                     "VALUES (?1, ?2, ?3, strftime('%s', 'now'))")
            .bind(1, email)
            .bind(2, passwordHash)
            .bind(3, std::int64_t(accountType))
            .run();
    } catch (const DatabaseError& error) {
        if (Database::isConstraintError(error)) {
            return std::nullopt;
        }
        throw;
    }
    return m_db.lastInsertId();
}

std::optional<Account> SqliteStore::findAccount(std::string_view where,
                                                const std::function<void(Statement&)>& bindKey)
{
    auto lock = m_reads.lock();
    auto query = m_reads.prepare(std::string("SELECT id, email, password_hash, account_type FROM "
                                             "accounts WHERE ") +
                                 std::string(where));
    bindKey(query);
    if (!query.step()) {
        return std::nullopt;
    }
    return readAccount(query);
}

std::optional<Account> SqliteStore::accountByEmail(const std::string& email)
{
    return findAccount("email = ?1", [&](Statement& q) { q.bind(1, email); });
}

std::optional<Account> SqliteStore::accountById(std::int64_t id)
{
    return findAccount("id = ?1", [&](Statement& q) { q.bind(1, id); });
}

bool SqliteStore::setPasswordHash(std::int64_t accountId, const std::string& passwordHash)
{
    auto lock = m_db.lock();
    return m_db.transaction([&] {
        m_db.prepare("UPDATE accounts SET password_hash = ?1 WHERE id = ?2")
            .bind(1, passwordHash)
            .bind(2, accountId)
            .run();
        const bool changed = m_db.changes() > 0;
        m_db.prepare("DELETE FROM sessions WHERE account_id = ?1").bind(1, accountId).run();
        return changed;
    });
}

std::int64_t SqliteStore::addGroup(std::int64_t accountId, const std::string& title)
{
    auto lock = m_db.lock();
    m_db.prepare("INSERT INTO upload_groups (account_id, title) VALUES (?1, ?2)")
        .bind(1, accountId)
        .bind(2, title)
        .run();
    return m_db.lastInsertId();
}

std::vector<UploadGroup> SqliteStore::groupsOf(std::int64_t accountId)
{
    auto lock = m_reads.lock();
    auto query =
        m_reads.prepare("SELECT id, title FROM upload_groups WHERE account_id = ?1 ORDER BY id");
    query.bind(1, accountId);
    std::vector<UploadGroup> groups;
    while (query.step()) {
        groups.push_back({query.integer(0), query.text(1)});
    }
    return groups;
}

bool SqliteStore::groupBelongsTo(std::int64_t groupId, std::int64_t accountId)
{
    auto lock = m_reads.lock();
    auto query = m_reads.prepare("SELECT 1 FROM upload_groups WHERE id = ?1 AND account_id = ?2");
    query.bind(1, groupId).bind(2, accountId);
    return query.step();
}

void SqliteStore::addSession(const std::string& tokenHash, std::int64_t accountId,
                             const std::string& credentialTag, std::int64_t now,
                             std::int64_t expiresAt)
{
    auto lock = m_db.lock();
    m_db.prepare("DELETE FROM sessions WHERE expires_at <= ?1").bind(1, now).run();
    m_db.prepare("INSERT INTO sessions (token_hash, account_id, credential_tag, expires_at) "
                 "VALUES (?1, ?2, ?3, ?4)")
        .bindBlob(1, tokenHash)
        .bind(2, accountId)
        .bindBlob(3, credentialTag)
        .bind(4, expiresAt)
        .run();
}

std::optional<SessionRecord> SqliteStore::session(const std::string& tokenHash, std::int64_t now)
{
    auto lock = m_reads.lock();
    auto query = m_reads.prepare("SELECT account_id, credential_tag FROM sessions "
                                 "WHERE token_hash = ?1 AND expires_at > ?2");
    query.bindBlob(1, tokenHash).bind(2, now);
    if (!query.step()) {
        return std::nullopt;
    }
    return SessionRecord{query.integer(0), query.text(1)};
}

void SqliteStore::insertRow(const ScreenshotRecord& r)
{
    auto insert = m_db.prepare(
        "INSERT INTO screenshots (id, account_id, group_id, title, description, width, "
        "height, size, created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    insert.bind(1, r.id).bind(2, r.accountId);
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

std::unique_ptr<PictureDraft> SqliteStore::startPicture(const std::string& id,
                                                        std::string_view picture)
{
    return m_files.draft(id, picture, [this](const ScreenshotRecord& r) { m_commits.add(r); });
}

std::optional<ScreenshotRecord> SqliteStore::screenshot(const std::string& id)
{
    auto lock = m_reads.lock();
    auto query =
        m_reads.prepare("SELECT id, account_id, group_id, title, description, width, height, "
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

StoredPicture SqliteStore::picture(const std::string& id)
{
    StoredPicture picture;
    picture.file = m_files.pathOf(id);
    picture.found = true;
    return picture;
}

std::vector<std::string> SqliteStore::screenshotIds()
{
    auto lock = m_reads.lock();
    auto query = m_reads.prepare("SELECT id FROM screenshots");
    std::vector<std::string> ids;
    while (query.step()) {
        ids.push_back(query.text(0));
    }
    return ids;
}

StoreRows SqliteStore::rows()
{
    auto lock = m_db.lock();
    StoreRows rows;
    auto accounts = m_db.prepare(
        "SELECT id, email, password_hash, account_type, created_at FROM accounts ORDER BY id");
    while (accounts.step()) {
        rows.accounts.push_back({readAccount(accounts), accounts.integer(4)});
    }
    auto groups = m_db.prepare("SELECT id, account_id, title FROM upload_groups ORDER BY id");
    while (groups.step()) {
        rows.groups.push_back({groups.integer(0), groups.integer(1), groups.text(2)});
    }
    auto sessions =
        m_db.prepare("SELECT token_hash, account_id, credential_tag, expires_at FROM sessions");
    while (sessions.step()) {
        rows.sessions.push_back(
            {sessions.text(0), {sessions.integer(1), sessions.text(2)}, sessions.integer(3)});
    }
    lock.unlock();
    for (const std::string& id : screenshotIds()) {
        rows.screenshots.push_back(*screenshot(id));
    }
    return rows;
}

int SqliteStore::removeLeftovers()
{
    const auto ids = screenshotIds();
    return m_files.cleanUp(std::set<std::string>(ids.begin(), ids.end()));
}

} // namespace kerbo
