// SPDX-License-Identifier: GPL-3.0-or-later
#include "database.h"

#include <sqlite3.h>

namespace kerbo {

namespace {

// Marks the message of a constraint failure: fail() writes it and isConstraintError looks for it,
// so both must use this constant.
constexpr const char* kConstraintPrefix = "constraint: ";

[[noreturn]] void fail(sqlite3* db, int rc, std::string_view what)
{
    const std::string message = std::string(what) + ": " + sqlite3_errmsg(db);
    // The low byte is the primary result code: a unique violation may arrive as the extended code
    // 2067, and 2067 & 0xFF is 19, SQLITE_CONSTRAINT.
    if ((rc & 0xFF) == SQLITE_CONSTRAINT) {
        throw DatabaseError(kConstraintPrefix + message);
    }
    throw DatabaseError(message);
}

} // namespace

Statement::Statement(sqlite3* db, std::string_view sql)
    : m_db(db)
{
    const int rc =
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr);
    // On failure SQLite leaves m_stmt null, so nothing leaks although the destructor does not run
    // for a constructor that throws.
    if (rc != SQLITE_OK) {
        fail(db, rc, "prepare");
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement& Statement::bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

Statement& Statement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's string may go away
    // before step().
    sqlite3_bind_text64(m_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
}

// SQLite never treats a BLOB as equal to a TEXT, so a key stored with bindBlob must also be looked
// up with it.
Statement& Statement::bindBlob(int index, std::string_view bytes)
{
    sqlite3_bind_blob64(m_stmt, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    fail(m_db, rc, "query");
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

std::string Statement::text(int column) const
{
    // Reading as a blob with its length keeps zero bytes inside the value, so this serves BLOB
    // columns too. SQLite gives a null pointer for NULL and for an empty blob, and both become an
    // empty string.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
    const int size = sqlite3_column_bytes(m_stmt, column);
    return data ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

Database::Database(const std::string& path)
{
    const int rc = sqlite3_open_v2(
        path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
        nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it holds the message and
        // must be closed after that is copied. Closing a null handle does nothing.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw DatabaseError("cannot open " + path + ": " + message);
    }
    // SQLite may fall back to read-only access when the file is write-protected, so a successful
    // open does not prove that writes will work.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        sqlite3_close(m_db);
        throw DatabaseError("cannot write " + path + " (opened read-only)");
    }
    // The administration commands may write while the service runs: wait instead of failing.
    sqlite3_busy_timeout(m_db, 10000);
    try {
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA foreign_keys=ON");
        migrate();
    } catch (...) {
        // The destructor does not run when the constructor throws.
        sqlite3_close(m_db);
        throw;
    }
}

Database::~Database()
{
    sqlite3_close(m_db);
}

void Database::exec(std::string_view sql)
{
    char* error = nullptr;
    const std::string statement(sql);
    const int rc = sqlite3_exec(m_db, statement.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

std::int64_t Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

// Counts the rows of the latest INSERT, UPDATE or DELETE on this connection, without those removed
// by cascades; an UPDATE that writes the same value still counts.
int Database::changes() const
{
    return sqlite3_changes(m_db);
}

bool Database::isConstraintError(const DatabaseError& error)
{
    return std::string_view(error.what()).substr(0, std::string_view(kConstraintPrefix).size()) ==
           kConstraintPrefix;
}

void Database::migrate()
{
    auto version = [this] {
        Statement query(m_db, "PRAGMA user_version");
        query.step();
        return static_cast<int>(query.integer(0));
    };
    const int current = version();
    if (current > kSchemaVersion) {
        throw DatabaseError("the database was written by a newer kerbo-server (schema " +
                            std::to_string(current) + ")");
    }
    if (current == kSchemaVersion) {
        return;
    }
    transaction([&] {
        // Another process may have made or upgraded the schema while this one waited for the lock.
        const int found = version();
        // Each step raises user_version in the same transaction as its tables, so a failure undoes
        // both. A new file reads 0 and runs both steps, schema 1 runs only the second, and schema
        // 2 runs neither.
        if (found == 0) {
            exec(R"sql(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    account_type INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE TABLE upload_groups (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    title TEXT NOT NULL
);
CREATE INDEX upload_groups_account ON upload_groups(account_id);
CREATE TABLE sessions (
    token_hash BLOB PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    credential_tag BLOB NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE INDEX sessions_account ON sessions(account_id);
CREATE TABLE screenshots (
    id TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    group_id INTEGER REFERENCES upload_groups(id),
    title TEXT NOT NULL,
    description TEXT NOT NULL,
    width INTEGER NOT NULL,
    height INTEGER NOT NULL,
    size INTEGER NOT NULL,
    created_at INTEGER NOT NULL
);
PRAGMA user_version = 1;
)sql");
        }
        if (found < 2) {
            // SQLite demands a non-null default for a NOT NULL column added to an existing table;
            // older screenshots get expires_at 0, which the partial expiry index leaves out.
            exec(R"sql(
ALTER TABLE accounts ADD COLUMN quota_bytes INTEGER NOT NULL DEFAULT -1;
ALTER TABLE screenshots ADD COLUMN expires_at INTEGER NOT NULL DEFAULT 0;
-- Covers the gallery's count, its storage sum and the choice of a page's rows.
CREATE INDEX screenshots_account ON screenshots(account_id, created_at, id, expires_at, size);
CREATE INDEX screenshots_expiry ON screenshots(expires_at) WHERE expires_at > 0;
CREATE TABLE thumbnails (
    screenshot_id TEXT PRIMARY KEY REFERENCES screenshots(id) ON DELETE CASCADE,
    data BLOB NOT NULL
);
CREATE TABLE web_sessions (
    token_hash BLOB PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL
);
CREATE INDEX web_sessions_account ON web_sessions(account_id);
PRAGMA user_version = 2;
)sql");
        }
    });
}

} // namespace kerbo
