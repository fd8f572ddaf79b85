// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlitestore.h"

#include <set>

namespace kerbo {

namespace {

// Relies on the column order id, email, password_hash, account_type, quota_bytes; a query may add
// columns after these, as rows() does.
Account readAccount(const Statement& row)
{
    Account account;
    account.id = row.integer(0);
    account.email = row.text(1);
    account.passwordHash = row.text(2);
    account.accountType = static_cast<int>(row.integer(3));
    account.quotaBytes = row.integer(4);
    return account;
}

// readScreenshot reads these by position, so the two must change together.
constexpr std::string_view kScreenshotColumns =
    "id, account_id, group_id, title, description, width, height, size, created_at, expires_at";

ScreenshotRecord readScreenshot(const Statement& query)
{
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
    r.expiresAt = query.integer(9);
    return r;
}

} // namespace

// Opens the file twice: m_db takes the writes under its own lock, while lookups go through m_reads
// and so need not wait for a writing thread to release it. The lambda given to m_commits stores a
// batch of uploads in one transaction, so if one row fails, none of the batch is stored.
SqliteStore::SqliteStore(const std::filesystem::path& databaseFile,
                         const std::filesystem::path& picturesFolder)
    : m_db(databaseFile.string())
    , m_reads(databaseFile.string())
    , m_files(picturesFolder)
    , m_commits([this](const std::vector<const ScreenshotRecord*>& rows) {
        // One sync of the folder makes the names of the batch's files durable before their
        // rows exist.
        m_files.syncFolder();
        // Locked only after the sync, so other writers do not wait for the disk.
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
        // strftime returns text, which the INTEGER column turns into a number. quota_bytes is not
        // named and takes its column default, -1.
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

// Shared lookup for one account. `where` becomes part of the SQL text, so it must be a fixed
// condition; the value goes in through bindKey, which has to fill ?1.
std::optional<Account> SqliteStore::findAccount(std::string_view where,
                                                const std::function<void(Statement&)>& bindKey)
{
    auto lock = m_reads.lock();
    auto query = m_reads.prepare(std::string("SELECT id, email, password_hash, account_type, "
                                             "quota_bytes FROM accounts WHERE ") +
                                 std::string(where));
    bindKey(query);
    if (!query.step()) {
        return std::nullopt;
    }
    return readAccount(query);
}

// The column's NOCASE collation makes this match regardless of ASCII letter case; other letters
// must match exactly.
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
        // Read at once, because changes() describes only the latest statement and the deletes
        // below would overwrite it.
        const bool changed = m_db.changes() > 0;
        m_db.prepare("DELETE FROM sessions WHERE account_id = ?1").bind(1, accountId).run();
        // Both kinds of session go in the same transaction as the new hash, so a failure cannot
        // leave the password changed with the old log-ins still in place.
        m_db.prepare("DELETE FROM web_sessions WHERE account_id = ?1").bind(1, accountId).run();
        return changed;
    });
}

std::int64_t SqliteStore::addGroup(std::int64_t accountId, const std::string& title)
{
    // Held until the id is read: another thread's insert on this connection would change
    // lastInsertId(). An unknown account fails the foreign key and throws.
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
    // Each new session first clears out the expired ones, which keeps them from piling up. The two
    // statements commit separately, so the clearing stays even if the insert fails.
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
    // The exact opposite of the deletion test in addSession: with expires_at 100 the session is
    // found at 99 and not at 100, whether or not its row is still there.
    auto query = m_reads.prepare("SELECT account_id, credential_tag FROM sessions "
                                 "WHERE token_hash = ?1 AND expires_at > ?2");
    query.bindBlob(1, tokenHash).bind(2, now);
    if (!query.step()) {
        return std::nullopt;
    }
    return SessionRecord{query.integer(0), query.text(1)};
}

// Takes no lock and opens no transaction itself; the batch function in the constructor has both in
// place when it calls this for each row.
void SqliteStore::insertRow(const ScreenshotRecord& r)
{
    auto insert = m_db.prepare(
        "INSERT INTO screenshots (id, account_id, group_id, title, description, width, "
        "height, size, created_at, expires_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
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
        .bind(10, r.expiresAt)
        .run();
}

// No row is written yet: the draft gets a function that passes a record to m_commits. That
// function keeps `this`, so it must not be called after the store is gone.
std::unique_ptr<PictureDraft> SqliteStore::startPicture(const std::string& id,
                                                        std::string_view picture)
{
    return m_files.draft(id, picture, [this](const ScreenshotRecord& r) { m_commits.add(r); });
}

std::optional<ScreenshotRecord> SqliteStore::screenshot(const std::string& id)
{
    auto lock = m_reads.lock();
    auto query = m_reads.prepare("SELECT " + std::string(kScreenshotColumns) +
                                 " FROM screenshots WHERE id = ?1");
    query.bind(1, id);
    if (!query.step()) {
        return std::nullopt;
    }
    return readScreenshot(query);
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

// Collects accounts, groups, sessions and screenshots as the StoreRows that PostgresStore::import
// takes; web sessions and thumbnails are left out.
StoreRows SqliteStore::rows()
{
    auto lock = m_db.lock();
    StoreRows rows;
    auto accounts = m_db.prepare("SELECT id, email, password_hash, account_type, quota_bytes, "
                                 "created_at FROM accounts ORDER BY id");
    while (accounts.step()) {
        rows.accounts.push_back({readAccount(accounts), accounts.integer(5)});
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

// Deletes the screenshots that `where` selects and returns how many. The ids are collected first
// because the files need them later, and because SQLite's DELETE takes ORDER BY and LIMIT only in
// special builds, while removeExpired passes both. If the transaction fails, the exception leaves
// before any file is touched.
int SqliteStore::deleteRows(std::string_view where, const std::function<void(Statement&)>& bind)
{
    std::vector<std::string> ids;
    {
        auto lock = m_db.lock();
        m_db.transaction([&] {
            auto select = m_db.prepare("SELECT id FROM screenshots WHERE " + std::string(where));
            bind(select);
            while (select.step()) {
                ids.push_back(select.text(0));
            }
            for (const std::string& id : ids) {
                // The foreign key's cascade removes the thumbnail along with the row.
                m_db.prepare("DELETE FROM screenshots WHERE id = ?1").bind(1, id).run();
            }
        });
    }
    // The rows are gone for good before the files: a crash in between leaves only files
    // without rows, which the next start removes.
    for (const std::string& id : ids) {
        m_files.remove(id);
    }
    return static_cast<int>(ids.size());
}

DeleteOutcome SqliteStore::deleteScreenshot(const std::string& id, std::int64_t ownerId)
{
    const auto record = screenshot(id);
    if (!record) {
        return DeleteOutcome::NotFound;
    }
    // An ownerId of 0 skips the ownership check.
    if (ownerId != 0 && record->accountId != ownerId) {
        return DeleteOutcome::NotOwner;
    }
    const int deleted = deleteRows("id = ?1", [&](Statement& q) { q.bind(1, id); });
    // Zero rows means that the screenshot was deleted elsewhere after the lookup above.
    return deleted > 0 ? DeleteOutcome::Deleted : DeleteOutcome::NotFound;
}

// Takes expired ones too. Screenshots do not cascade with their account, so the account's row
// cannot be deleted while any of them remain.
int SqliteStore::deleteScreenshotsOf(std::int64_t accountId)
{
    return deleteRows("account_id = ?1", [&](Statement& q) { q.bind(1, accountId); });
}

int SqliteStore::removeExpired(std::int64_t now, int limit)
{
    // expires_at 0 means no expiry. Naming expires_at > 0 also lets SQLite use the partial index,
    // which holds only such rows. With expiries 0, 40, 70, 90 and 120, now 100 and limit 2, this
    // deletes 40 and 70 and returns 2; 90 is left for the next call.
    return deleteRows("expires_at > 0 AND expires_at <= ?1 ORDER BY expires_at LIMIT ?2",
                      [&](Statement& q) { q.bind(1, now).bind(2, std::int64_t(limit)); });
}

// Newest first, with id deciding between equal times so that pages of unchanged data neither
// overlap nor skip rows. The outer ORDER BY repeats the inner one because IN keeps no order.
// Offset 40 with limit 20 gives the 41st to 60th row.
std::vector<ScreenshotRecord> SqliteStore::screenshotsOf(std::int64_t accountId, std::int64_t now,
                                                         int offset, int limit)
{
    auto lock = m_reads.lock();
    // The page's rows are chosen from the index alone; only they are read from the table.
    auto query = m_reads.prepare("SELECT " + std::string(kScreenshotColumns) +
                                 " FROM screenshots WHERE id IN (SELECT id FROM screenshots WHERE "
                                 "account_id = ?1 AND (expires_at = 0 OR expires_at > ?2) ORDER BY "
                                 "created_at DESC, id DESC LIMIT ?3 OFFSET ?4) ORDER BY created_at "
                                 "DESC, id DESC");
    // ?3 is the limit and ?4 the offset, the reverse of the parameter order.
    query.bind(1, accountId)
        .bind(2, now)
        .bind(3, std::int64_t(limit))
        .bind(4, std::int64_t(offset));
    std::vector<ScreenshotRecord> page;
    while (query.step()) {
        page.push_back(readScreenshot(query));
    }
    return page;
}

// The count leaves out expired screenshots, but the sum keeps them, as their rows count towards
// storage until deleted. Sizes 100, 200 (expired) and 300 give a count of 2 and a sum of 600.
Store::Totals SqliteStore::totalsOf(std::int64_t accountId, std::int64_t now)
{
    auto lock = m_reads.lock();
    // One pass over the account's part of the index.
    auto query =
        m_reads.prepare("SELECT count(CASE WHEN expires_at = 0 OR expires_at > ?2 THEN 1 "
                        "END), coalesce(sum(size), 0) FROM screenshots WHERE account_id = ?1");
    query.bind(1, accountId).bind(2, now);
    query.step();
    return {query.integer(0), query.integer(1)};
}

std::int64_t SqliteStore::storageUsed(std::int64_t accountId)
{
    auto lock = m_reads.lock();
    auto query =
        m_reads.prepare("SELECT coalesce(sum(size), 0) FROM screenshots WHERE account_id = ?1");
    query.bind(1, accountId);
    // An aggregate without GROUP BY gives one row even for no screenshots; sum() is then NULL,
    // which coalesce turns into 0.
    query.step();
    return query.integer(0);
}

bool SqliteStore::setQuota(std::int64_t accountId, std::int64_t bytes)
{
    auto lock = m_db.lock();
    m_db.prepare("UPDATE accounts SET quota_bytes = ?1 WHERE id = ?2")
        .bind(1, bytes)
        .bind(2, accountId)
        .run();
    return m_db.changes() > 0;
}

std::optional<std::string> SqliteStore::thumbnail(const std::string& id)
{
    auto lock = m_reads.lock();
    auto query = m_reads.prepare("SELECT data FROM thumbnails WHERE screenshot_id = ?1");
    query.bind(1, id);
    if (!query.step()) {
        return std::nullopt;
    }
    return query.text(0);
}

void SqliteStore::putThumbnail(const std::string& id, std::string_view png)
{
    auto lock = m_db.lock();
    try {
        // OR IGNORE keeps a thumbnail that is already there, but it does not cover foreign key
        // failures, which still throw and are handled below.
        m_db.prepare("INSERT OR IGNORE INTO thumbnails (screenshot_id, data) VALUES (?1, ?2)")
            .bind(1, id)
            .bindBlob(2, png)
            .run();
    } catch (const DatabaseError& error) {
        // The screenshot was deleted while its thumbnail was made.
        if (!Database::isConstraintError(error)) {
            throw;
        }
    }
}

void SqliteStore::addWebSession(const std::string& tokenHash, std::int64_t accountId,
                                std::int64_t now, std::int64_t expiresAt)
{
    auto lock = m_db.lock();
    m_db.prepare("DELETE FROM web_sessions WHERE expires_at <= ?1").bind(1, now).run();
    m_db.prepare("INSERT INTO web_sessions (token_hash, account_id, expires_at) "
                 "VALUES (?1, ?2, ?3)")
        .bindBlob(1, tokenHash)
        .bind(2, accountId)
        .bind(3, expiresAt)
        .run();
}

std::optional<std::int64_t> SqliteStore::webSession(const std::string& tokenHash, std::int64_t now)
{
    auto lock = m_reads.lock();
    auto query = m_reads.prepare(
        "SELECT account_id FROM web_sessions WHERE token_hash = ?1 AND expires_at > ?2");
    query.bindBlob(1, tokenHash).bind(2, now);
    if (!query.step()) {
        return std::nullopt;
    }
    return query.integer(0);
}

// An unknown hash deletes nothing and is no error.
void SqliteStore::removeWebSession(const std::string& tokenHash)
{
    auto lock = m_db.lock();
    m_db.prepare("DELETE FROM web_sessions WHERE token_hash = ?1").bindBlob(1, tokenHash).run();
}

// Hands cleanUp the ids that have rows, expired ones included. A new upload's file exists before
// its row, so its id is missing from this set until its batch is committed.
int SqliteStore::removeLeftovers()
{
    const auto ids = screenshotIds();
    return m_files.cleanUp(std::set<std::string>(ids.begin(), ids.end()));
}

} // namespace kerbo
