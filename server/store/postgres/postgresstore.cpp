// SPDX-License-Identifier: GPL-3.0-or-later
#include "postgresstore.h"

#include "codec.h"

#include <condition_variable>
#include <exception>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace kerbo {

namespace {

// Held while the schema is made or upgraded, so servers starting together wait for each other.
constexpr std::int64_t kSchemaLock = 0x6b6572626f;

// Files younger than this may belong to an upload another server is finishing right now.
constexpr std::chrono::minutes kLeftoverAge{10};

// Reads row 0 without looking whether there is one, so the caller checks rows() first. The column
// numbers follow the SELECT list in findAccount; the two change together.
Account readAccount(const PgResult& row)
{
    Account account;
    account.id = row.integer(0, 0);
    account.email = row.text(0, 1);
    account.passwordHash = row.text(0, 2);
    account.accountType = static_cast<int>(row.integer(0, 3));
    account.quotaBytes = row.integer(0, 4);
    return account;
}

// readScreenshot reads these columns by position, so a new one goes at the end or the numbers
// there move too.
constexpr std::string_view kScreenshotColumns =
    "id, account_id, group_id, title, description, width, height, size, created_at, expires_at";

ScreenshotRecord readScreenshot(const PgResult& q, int row)
{
    ScreenshotRecord r;
    r.id = q.text(row, 0);
    r.accountId = q.integer(row, 1);
    // The database keeps "no group" as NULL, because a 0 would break the foreign key to
    // upload_groups; insertRow turns 0 back into NULL.
    r.groupId = q.isNull(row, 2) ? 0 : q.integer(row, 2);
    r.title = q.text(row, 3);
    r.description = q.text(row, 4);
    r.width = static_cast<int>(q.integer(row, 5));
    r.height = static_cast<int>(q.integer(row, 6));
    r.size = q.integer(row, 7);
    r.createdAt = q.integer(row, 8);
    r.expiresAt = q.integer(row, 9);
    return r;
}

// Makes version 2 directly; what version 3 adds comes from kUpgradeTo3, which migrate() also runs
// on a fresh database. Sessions and groups go with their account, but screenshots.account_id has
// no cascade, so an account that still has screenshots cannot be deleted.
const char* const kSchema = R"sql(
CREATE TABLE accounts (
    id BIGSERIAL PRIMARY KEY,
    email TEXT NOT NULL,
    email_key TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    account_type INTEGER NOT NULL DEFAULT 0,
    created_at BIGINT NOT NULL
);
CREATE TABLE upload_groups (
    id BIGSERIAL PRIMARY KEY,
    account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    title TEXT NOT NULL
);
CREATE INDEX upload_groups_account ON upload_groups(account_id);
CREATE TABLE sessions (
    token_hash BYTEA PRIMARY KEY,
    account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    credential_tag BYTEA NOT NULL,
    expires_at BIGINT NOT NULL
);
CREATE INDEX sessions_account ON sessions(account_id);
CREATE INDEX sessions_expiry ON sessions(expires_at);
CREATE TABLE screenshots (
    id TEXT PRIMARY KEY,
    account_id BIGINT NOT NULL REFERENCES accounts(id),
    group_id BIGINT REFERENCES upload_groups(id),
    title TEXT NOT NULL,
    description TEXT NOT NULL,
    width INTEGER NOT NULL,
    height INTEGER NOT NULL,
    size BIGINT NOT NULL,
    created_at BIGINT NOT NULL
);
CREATE TABLE picture_chunks (
    -- Checked at commit: an upload's pieces go in while its picture is still being checked,
    -- before its row.
    screenshot_id TEXT NOT NULL REFERENCES screenshots(id) ON DELETE CASCADE
        DEFERRABLE INITIALLY DEFERRED,
    seq INTEGER NOT NULL,
    data BYTEA NOT NULL,
    PRIMARY KEY (screenshot_id, seq)
);
-- PNG is compressed already: storing it as it is spares the CPU.
ALTER TABLE picture_chunks ALTER COLUMN data SET STORAGE EXTERNAL;
CREATE TABLE login_throttle (
    key TEXT PRIMARY KEY,
    attempts INTEGER NOT NULL,
    last_ms BIGINT NOT NULL,
    blocked_until_ms BIGINT NOT NULL
);
CREATE TABLE kerbo_schema (version INTEGER NOT NULL);
INSERT INTO kerbo_schema VALUES (2);
)sql";

// From each version to the next.
const char* const kUpgradeTo2 = R"sql(
ALTER TABLE picture_chunks ALTER CONSTRAINT picture_chunks_screenshot_id_fkey
    DEFERRABLE INITIALLY DEFERRED;
UPDATE kerbo_schema SET version = 2;
)sql";
// The defaults fill the rows that exist already: an expires_at of 0 means the screenshot never
// expires. The partial index leaves those rows out and matches the condition in removeExpired, so
// both need the same "expires_at > 0".
const char* const kUpgradeTo3 = R"sql(
ALTER TABLE accounts ADD COLUMN IF NOT EXISTS quota_bytes BIGINT NOT NULL DEFAULT -1;
ALTER TABLE screenshots ADD COLUMN IF NOT EXISTS expires_at BIGINT NOT NULL DEFAULT 0;
-- Covers the gallery's count, its storage sum and the choice of a page's rows.
CREATE INDEX IF NOT EXISTS screenshots_account ON screenshots(account_id, created_at, id)
    INCLUDE (expires_at, size);
CREATE INDEX IF NOT EXISTS screenshots_expiry ON screenshots(expires_at) WHERE expires_at > 0;
CREATE TABLE IF NOT EXISTS thumbnails (
    screenshot_id TEXT PRIMARY KEY REFERENCES screenshots(id) ON DELETE CASCADE,
    data BYTEA NOT NULL
);
CREATE TABLE IF NOT EXISTS web_sessions (
    token_hash BYTEA PRIMARY KEY,
    account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    expires_at BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS web_sessions_account ON web_sessions(account_id);
CREATE INDEX IF NOT EXISTS web_sessions_expiry ON web_sessions(expires_at);
UPDATE kerbo_schema SET version = 3;
)sql";

// Numbers the pieces from 0 without gaps, as PgPictureSource asks for them one after the other. A
// picture of two and a half times kChunkBytes becomes seq 0, 1 and 2, the last one half full; an
// empty picture gets no piece.
void insertChunks(PgConnection& db, const std::string& id, std::string_view picture)
{
    // The pieces point into the picture, never copied.
    int seq = 0;
    for (std::size_t at = 0; at < picture.size(); at += PostgresStore::kChunkBytes, ++seq) {
        db.exec("INSERT INTO picture_chunks (screenshot_id, seq, data) VALUES ($1, $2, $3)",
                PgParams()
                    .add(id)
                    .add(std::int64_t(seq))
                    .addBytes(picture.substr(at, PostgresStore::kChunkBytes)));
    }
}

// The one place that writes a screenshots row, used by the drafts and by import(). It opens no
// transaction: called outside one, the single INSERT commits by itself.
void insertRow(PgConnection& db, const ScreenshotRecord& r)
{
    PgParams params;
    params.add(r.id).add(r.accountId);
    if (r.groupId != 0) {
        params.add(r.groupId);
    } else {
        params.addNull();
    }
    params.add(r.title)
        .add(r.description)
        .add(std::int64_t(r.width))
        .add(std::int64_t(r.height))
        .add(r.size)
        .add(r.createdAt)
        .add(r.expiresAt);
    db.exec("INSERT INTO screenshots (id, account_id, group_id, title, description, width, "
            "height, size, created_at, expires_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, "
            "$10)",
            params);
}

// An upload's picture going into the database while the upload is checked: a thread of its
// own opens a transaction and sends the pieces, then waits. commit() adds the row and commits
// everything at once; dropped without commit, the transaction rolls back and leaves nothing.
class PgPictureDraft : public PictureDraft
{
public:
    using Finish = std::function<void(PgConnection&)>;

    // Throws std::system_error when no thread can be started for it.
    PgPictureDraft(PgPool& pool, std::string id, std::string_view picture)
    {
        // Started in the body, when the mutex, the condition and the flags are already
        // constructed, since run() uses them at once. The id moves into the thread, but picture
        // stays a view: its bytes must live until the draft is destroyed.
        m_thread =
            std::thread([this, &pool, id = std::move(id), picture] { run(pool, id, picture); });
    }

    ~PgPictureDraft() override
    {
        // Does nothing after a commit(), as the first decision stands. Otherwise the empty Finish
        // tells the waiting thread to give up; without it the join below would never return.
        decide(nullptr);
        // The thread uses this object's members up to its last notify, so they may go only after
        // it has ended.
        m_thread.join();
    }

    // Adds the row in the picture's transaction and commits it; throws when the pieces, the
    // row or the commit failed.
    void commit(const ScreenshotRecord& record) override
    {
        // The row is inserted by the draft's own thread, because the open transaction lives on its
        // connection. Capturing record by reference works because this method does not return
        // before that thread is done.
        decide([&record](PgConnection& db) { insertRow(db, record); });
        std::unique_lock lock(m_mutex);
        // Also ends when the thread failed long before the decision, for example while leasing a
        // connection: m_done is then already set and the stored error is thrown here.
        m_changed.wait(lock, [this] { return m_done; });
        if (m_error) {
            std::rethrow_exception(m_error);
        }
    }

private:
    // Thrown to leave the transaction by an exception, so that it rolls back. Being a type of its
    // own, it is told apart from real failures and is not reported as one.
    struct Abandoned
    {
    };

    // Hands the thread its last step, once: later calls are ignored, so the destructor cannot undo
    // a commit. An empty finish is a decision too, which is why m_decided is kept apart from
    // m_finish.
    void decide(Finish finish)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_decided) {
                return;
            }
            m_decided = true;
            m_finish = std::move(finish);
        }
        m_changed.notify_all();
    }

    // Runs on the draft's thread and lets no exception out, since one leaving a thread's function
    // ends the process. The connection stays leased from the first piece until the decision, so
    // each upload in progress occupies one of the pool's connections.
    void run(PgPool& pool, const std::string& id, std::string_view picture)
    {
        std::exception_ptr error;
        try {
            auto db = pool.lease();
            db->transaction([&] {
                // The pieces go in before the row they refer to, which works because that foreign
                // key is checked only at commit.
                insertChunks(*db, id, picture);
                Finish finish;
                {
                    std::unique_lock lock(m_mutex);
                    m_changed.wait(lock, [this] { return m_decided; });
                    // Taken out under the lock but called after it is released, so the mutex is
                    // not held during the database work.
                    finish = std::move(m_finish);
                }
                if (!finish) {
                    throw Abandoned();
                }
                finish(*db);
            });
        } catch (const Abandoned&) {
        } catch (...) {
            error = std::current_exception();
        }
        {
            // The lease has ended with the try block, so the connection is no longer held when
            // commit() wakes. The error is set together with m_done under the lock, so a waiter
            // that sees m_done also sees the error.
            std::lock_guard lock(m_mutex);
            m_error = error;
            m_done = true;
        }
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_decided = false;
    Finish m_finish;
    bool m_done = false;
    std::exception_ptr m_error;
    std::thread m_thread;
};

// The picture and its row in one go, at commit: for when no thread could start early.
class PgWholeDraft : public PictureDraft
{
public:
    // Keeps only a view, so the picture's bytes must stay in place until commit() has returned.
    PgWholeDraft(PgPool& pool, std::string_view picture)
        : m_pool(pool)
        , m_picture(picture)
    {}

    // Works on the caller's thread and uses no connection before this point. A failure in the row
    // or in a piece rolls back both.
    void commit(const ScreenshotRecord& record) override
    {
        auto db = m_pool.lease();
        db->transaction([&] {
            insertRow(*db, record);
            insertChunks(*db, record.id, m_picture);
        });
    }

private:
    PgPool& m_pool;
    std::string_view m_picture;
};

// A picture read from the database one piece at a time, as the client takes it.
class PgPictureSource : public BodySource
{
public:
    // The size comes from the screenshots row and is the measure the pieces are checked against;
    // nothing is read before the first next(). The pool is held by reference and must outlive the
    // source.
    PgPictureSource(PgPool& pool, std::string id, std::int64_t size)
        : m_pool(pool)
        , m_id(std::move(id))
        , m_size(static_cast<std::uint64_t>(size))
    {}

    std::uint64_t size() const override { return m_size; }

    // Returns the next piece, or an empty string once m_size bytes have gone out. A connection is
    // leased anew for each piece, so a slow client does not hold one between calls.
    std::string next() override
    {
        if (m_sent >= m_size) {
            return {};
        }
        auto db = m_pool.lease();
        const auto row = db->exec("SELECT data FROM picture_chunks WHERE screenshot_id = $1 "
                                  "AND seq = $2",
                                  PgParams().add(m_id).add(std::int64_t(m_seq)), true);
        // With a size of 10 and 8 bytes sent, a piece of 3 is refused because only 2 may follow.
        // The subtraction cannot wrap, as m_sent is below m_size here. A picture deleted halfway
        // ends here too, since its pieces went with its row. An empty piece must not be returned,
        // as it would look like the end.
        if (row.rows() == 0 || row.bytes(0, 0).empty() ||
            row.bytes(0, 0).size() > m_size - m_sent) {
            throw StoreError("the pieces of picture " + m_id + " do not make up its size");
        }
        ++m_seq;
        m_sent += row.bytes(0, 0).size();
        return std::string(row.bytes(0, 0));
    }

private:
    PgPool& m_pool;
    std::string m_id;
    std::uint64_t m_size;
    std::uint64_t m_sent = 0;
    int m_seq = 0;
};

} // namespace

// A pictures folder decides for the store's whole life where pictures live: with one, m_files is
// set and they are files; with an empty path they are rows of picture_chunks. The schema is
// brought up to date before the constructor returns, so a database that cannot be used makes it
// throw.
PostgresStore::PostgresStore(const std::string& conninfo,
                             const std::filesystem::path& picturesFolder, std::size_t connections,
                             std::chrono::milliseconds connectionWait, bool create)
    : m_pool(conninfo, connections, connectionWait)
    , m_throttle(m_pool)
{
    if (!picturesFolder.empty()) {
        m_files.emplace(picturesFolder);
    }
    migrate(create);
}

// Checks and upgrades in one transaction: PostgreSQL rolls back table changes as well, so a failed
// step leaves the schema as it was.
void PostgresStore::migrate(bool create)
{
    auto db = m_pool.lease();
    db->transaction([&] {
        // Taken before the version is read, so a server that had to wait finds the finished schema
        // and does not make it again. The lock ends with the transaction.
        db->exec("SELECT pg_advisory_xact_lock($1)", PgParams().add(kSchemaLock));
        // to_regclass gives NULL for a missing table instead of an error, which would abort the
        // transaction.
        const bool exists = !db->exec("SELECT to_regclass('kerbo_schema')").isNull(0, 0);
        int current = 0;
        if (exists) {
            const auto version = db->exec("SELECT max(version) FROM kerbo_schema");
            current = version.isNull(0, 0) ? 0 : static_cast<int>(version.integer(0, 0));
        }
        if (current > kSchemaVersion) {
            throw StoreError("the database was written by a newer kerbo-server (schema " +
                             std::to_string(current) + ")");
        }
        // Without create, a database that has no schema is refused rather than filled, so a
        // mistyped connection does not start a new empty service.
        if (current == 0 && !create) {
            throw StoreError("the database holds no kerbo-server service (no server has run on "
                             "it; check --database, or give user add --create)");
        }
        // The steps run in order, each starting where the one before ended: an empty database goes
        // 0, 2, 3 and an old one 1, 2, 3. The last step leaves current at 2, so a further step
        // needs it moved on first.
        if (current == 0) {
            db->exec(kSchema);
            current = 2;
        }
        if (current == 1) {
            db->exec(kUpgradeTo2);
            current = 2;
        }
        if (current == 2) {
            db->exec(kUpgradeTo3);
        }
    });
}

std::optional<std::int64_t> PostgresStore::addAccount(const std::string& email,
                                                      const std::string& passwordHash,
                                                      int accountType)
{
    auto db = m_pool.lease();
    try {
        // The unique column is email_key, the email with its ASCII letters lowered, so two emails
        // differing only in case are one account. The email itself is kept as typed.
        const auto row = db->exec(
            "INSERT INTO accounts (email, email_key, password_hash, account_type, created_at) "
            "VALUES ($1, $2, $3, $4, extract(epoch FROM now())::bigint) RETURNING id",
            PgParams()
                .add(email)
                .add(codec::asciiLower(email))
                .add(passwordHash)
                .add(std::int64_t(accountType)));
        return row.integer(0, 0);
    } catch (const StoreError& error) {
        // A taken email is an expected answer and gives nullopt; other database errors go on to
        // the caller.
        if (PgConnection::isUniqueViolation(error)) {
            return std::nullopt;
        }
        throw;
    }
}

// The condition becomes part of the SQL text, so it must be fixed text from this class, with the
// values passed in params.
std::optional<Account> PostgresStore::findAccount(const std::string& where, const PgParams& params)
{
    auto db = m_pool.lease();
    const auto row = db->exec(
        "SELECT id, email, password_hash, account_type, quota_bytes FROM accounts WHERE " + where,
        params);
    if (row.rows() == 0) {
        return std::nullopt;
    }
    return readAccount(row);
}

std::optional<Account> PostgresStore::accountByEmail(const std::string& email)
{
    return findAccount("email_key = $1", PgParams().add(codec::asciiLower(email)));
}

std::optional<Account> PostgresStore::accountById(std::int64_t id)
{
    return findAccount("id = $1", PgParams().add(id));
}

bool PostgresStore::setPasswordHash(std::int64_t accountId, const std::string& passwordHash)
{
    auto db = m_pool.lease();
    // The new hash and the end of the account's sessions of both kinds commit together, so no old
    // login outlives the change. The result is false when there is no such account.
    return db->transaction([&] {
        const bool changed = db->exec("UPDATE accounts SET password_hash = $1 WHERE id = $2",
                                      PgParams().add(passwordHash).add(accountId))
                                 .affected() > 0;
        db->exec("DELETE FROM sessions WHERE account_id = $1", PgParams().add(accountId));
        db->exec("DELETE FROM web_sessions WHERE account_id = $1", PgParams().add(accountId));
        return changed;
    });
}

std::int64_t PostgresStore::addGroup(std::int64_t accountId, const std::string& title)
{
    auto db = m_pool.lease();
    return db
        ->exec("INSERT INTO upload_groups (account_id, title) VALUES ($1, $2) RETURNING id",
               PgParams().add(accountId).add(title))
        .integer(0, 0);
}

std::vector<UploadGroup> PostgresStore::groupsOf(std::int64_t accountId)
{
    auto db = m_pool.lease();
    const auto rows = db->exec("SELECT id, title FROM upload_groups WHERE account_id = $1 "
                               "ORDER BY id",
                               PgParams().add(accountId));
    std::vector<UploadGroup> groups;
    for (int i = 0; i < rows.rows(); ++i) {
        groups.push_back({rows.integer(i, 0), rows.text(i, 1)});
    }
    return groups;
}

// An unknown group and another account's group both give false, so the caller cannot tell them
// apart.
bool PostgresStore::groupBelongsTo(std::int64_t groupId, std::int64_t accountId)
{
    auto db = m_pool.lease();
    return db->exec("SELECT 1 FROM upload_groups WHERE id = $1 AND account_id = $2",
                    PgParams().add(groupId).add(accountId))
               .rows() > 0;
}

void PostgresStore::addSession(const std::string& tokenHash, std::int64_t accountId,
                               const std::string& credentialTag, std::int64_t now,
                               std::int64_t expiresAt)
{
    auto db = m_pool.lease();
    // Each new session first clears the expired ones of all accounts, which keeps the table small
    // without a separate job. A session with expires_at equal to now counts as expired here, just
    // as in session().
    db->exec("DELETE FROM sessions WHERE expires_at <= $1", PgParams().add(now));
    db->exec("INSERT INTO sessions (token_hash, account_id, credential_tag, expires_at) "
             "VALUES ($1, $2, $3, $4)",
             PgParams().addBytes(tokenHash).add(accountId).addBytes(credentialTag).add(expiresAt));
}

std::optional<SessionRecord> PostgresStore::session(const std::string& tokenHash, std::int64_t now)
{
    auto db = m_pool.lease();
    // Binary answers: the tag as its bytes, the id as text.
    const auto row = db->exec("SELECT account_id::text, credential_tag FROM sessions "
                              "WHERE token_hash = $1 AND expires_at > $2",
                              PgParams().addBytes(tokenHash).add(now), true);
    if (row.rows() == 0) {
        return std::nullopt;
    }
    // Because the answer is binary, the query casts the id to text, and stoll reads its decimal
    // digits.
    return SessionRecord{std::stoll(row.text(0, 0)), std::string(row.bytes(0, 1))};
}

// The picture is passed on as a view, so its bytes must outlive the draft that is returned. The
// draft also refers to this store, which must outlive it as well.
std::unique_ptr<PictureDraft> PostgresStore::startPicture(const std::string& id,
                                                          std::string_view picture)
{
    if (m_files) {
        // The file is whole, and its name durable, before its row commits; a file left
        // without a row is removed later.
        return m_files->draft(id, picture, [this](const ScreenshotRecord& record) {
            m_files->syncFolder();
            auto db = m_pool.lease();
            insertRow(*db, record);
        });
    }
    // Row and picture commit together.
    try {
        // Only a failure to start the thread is caught below. Database errors arise later, on the
        // draft's thread, and come out of its commit().
        return std::make_unique<PgPictureDraft>(m_pool, id, picture);
    } catch (const std::system_error&) {
        return std::make_unique<PgWholeDraft>(m_pool, picture);
    }
}

std::optional<ScreenshotRecord> PostgresStore::screenshot(const std::string& id)
{
    auto db = m_pool.lease();
    const auto q =
        db->exec("SELECT " + std::string(kScreenshotColumns) + " FROM screenshots WHERE id = $1",
                 PgParams().add(id));
    if (q.rows() == 0) {
        return std::nullopt;
    }
    return readScreenshot(q, 0);
}

// With a folder just the path is filled in: found is set without asking the database, so it does
// not show that a row exists. Without one, the row gives the size and the pieces are read later,
// as the source is drained.
StoredPicture PostgresStore::picture(const std::string& id)
{
    StoredPicture picture;
    if (m_files) {
        picture.file = m_files->pathOf(id);
        picture.found = true;
        return picture;
    }
    auto db = m_pool.lease();
    const auto size = db->exec("SELECT size FROM screenshots WHERE id = $1", PgParams().add(id));
    if (size.rows() == 0) {
        return picture;
    }
    picture.pieces = std::make_shared<PgPictureSource>(m_pool, id, size.integer(0, 0));
    picture.found = true;
    return picture;
}

std::vector<std::string> PostgresStore::screenshotIds()
{
    auto db = m_pool.lease();
    const auto rows = db->exec("SELECT id FROM screenshots");
    std::vector<std::string> ids;
    ids.reserve(static_cast<std::size_t>(rows.rows()));
    for (int i = 0; i < rows.rows(); ++i) {
        ids.push_back(rows.text(i, 0));
    }
    return ids;
}

// Cuts the file into the same pieces as insertChunks, but reads it through one buffer, so a large
// picture is never whole in memory.
void PostgresStore::insertPicture(PgConnection& db, const std::string& id,
                                  const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw StoreError("cannot read the picture " + file.string());
    }
    std::string piece(kChunkBytes, '\0');
    for (int seq = 0;; ++seq) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        // The last read usually comes up short and sets the stream's end and fail flags, so the
        // read after it gets 0 bytes and ends the loop. A real read error ends it the same way,
        // hence the check of bad() afterwards.
        if (got == 0) {
            break;
        }
        db.exec("INSERT INTO picture_chunks (screenshot_id, seq, data) VALUES ($1, $2, $3)",
                PgParams()
                    .add(id)
                    .add(std::int64_t(seq))
                    .addBytes(std::string_view(piece.data(), got)));
    }
    if (in.bad()) {
        throw StoreError("cannot read the picture " + file.string());
    }
}

// Copies into an empty database in one transaction, so a failure on any row or file leaves it
// empty. Accounts come first and groups before screenshots, because those foreign keys are checked
// at once. Explicit ids do not advance the sequences, so setval does it last: with a highest id of
// 7 the next is 8. greatest() skips the NULL of an empty table and gives 1, as setval accepts no
// 0.
void PostgresStore::import(
    const StoreRows& rows,
    const std::function<std::filesystem::path(const std::string&)>& pictureFile)
{
    if (m_files) {
        throw StoreError("a migration puts the pictures into the database");
    }
    auto db = m_pool.lease();
    db->transaction([&] {
        const auto used = db->exec("SELECT (SELECT count(*) FROM accounts) + (SELECT count(*) "
                                   "FROM screenshots) + (SELECT count(*) FROM upload_groups)");
        // Sessions need no count of their own, since each refers to an account.
        if (used.integer(0, 0) != 0) {
            throw StoreError("the database is not empty");
        }
        for (const auto& a : rows.accounts) {
            db->exec("INSERT INTO accounts (id, email, email_key, password_hash, account_type, "
                     "quota_bytes, created_at) VALUES ($1, $2, $3, $4, $5, $6, $7)",
                     PgParams()
                         .add(a.account.id)
                         .add(a.account.email)
                         .add(codec::asciiLower(a.account.email))
                         .add(a.account.passwordHash)
                         .add(std::int64_t(a.account.accountType))
                         .add(a.account.quotaBytes)
                         .add(a.createdAt));
        }
        for (const auto& g : rows.groups) {
            db->exec("INSERT INTO upload_groups (id, account_id, title) VALUES ($1, $2, $3)",
                     PgParams().add(g.id).add(g.accountId).add(g.title));
        }
        for (const auto& s : rows.sessions) {
            db->exec("INSERT INTO sessions (token_hash, account_id, credential_tag, expires_at) "
                     "VALUES ($1, $2, $3, $4)",
                     PgParams()
                         .addBytes(s.tokenHash)
                         .add(s.session.accountId)
                         .addBytes(s.session.credentialTag)
                         .add(s.expiresAt));
        }
        for (const auto& shot : rows.screenshots) {
            insertRow(*db, shot);
            insertPicture(*db, shot.id, pictureFile(shot.id));
        }
        // New rows go on after the copied ids.
        db->exec("SELECT setval('accounts_id_seq', greatest((SELECT max(id) FROM accounts), 1)); "
                 "SELECT setval('upload_groups_id_seq', greatest((SELECT max(id) FROM "
                 "upload_groups), 1))");
    });
}

// Compares the stored pieces in order with the file, holding one piece at a time. Where the pieces
// were cut does not matter, only their bytes in sequence. A file that cannot be opened counts as
// different.
bool PostgresStore::pictureEquals(const std::string& id, const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    bool same = true;
    std::string piece;
    const auto compare = [&](std::string_view stored) {
        piece.resize(stored.size());
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        // Once false, same stays false through the remaining pieces. A file that ends early shows
        // as a short gcount.
        same = same && static_cast<std::size_t>(in.gcount()) == stored.size() && piece == stored;
    };
    auto db = m_pool.lease();
    db->stream("SELECT data FROM picture_chunks WHERE screenshot_id = $1 ORDER BY seq",
               PgParams().add(id), [&](const PgResult& row) { compare(row.bytes(0, 0)); });
    // Nothing of the file is left over.
    return same && in.peek() == std::char_traits<char>::eof();
}

std::int64_t PostgresStore::rowCount(Table table)
{
    // The value of Table is the index, so the order here must follow its enumerators: value 2
    // counts the sessions.
    static const char* const kCounts[] = {
        "SELECT count(*) FROM accounts", "SELECT count(*) FROM upload_groups",
        "SELECT count(*) FROM sessions", "SELECT count(*) FROM screenshots"};
    auto db = m_pool.lease();
    return db->exec(kCounts[static_cast<int>(table)]).integer(0, 0);
}

// The shared end of the deletions: the rows go first, and the returned ids name the files to
// remove. The other order could leave a row whose file is gone. As in findAccount, where is fixed
// text and values go in params.
int PostgresStore::deleteRows(const std::string& where, const PgParams& params)
{
    std::vector<std::string> ids;
    {
        // The inner block ends the lease before the files are touched, so no connection is held
        // during the disk work.
        auto db = m_pool.lease();
        // The pieces of a picture in the database go with its row.
        const auto deleted =
            db->exec("DELETE FROM screenshots WHERE " + where + " RETURNING id", params);
        for (int i = 0; i < deleted.rows(); ++i) {
            ids.push_back(deleted.text(i, 0));
        }
    }
    if (m_files) {
        // A crash before this leaves files without rows, which removeLeftovers removes.
        for (const std::string& id : ids) {
            m_files->remove(id);
        }
    }
    return static_cast<int>(ids.size());
}

// An ownerId of 0 deletes whoever owns the screenshot. Owner and id are tested in the same DELETE,
// so nothing can change between check and removal; the second query only explains why no row
// matched.
DeleteOutcome PostgresStore::deleteScreenshot(const std::string& id, std::int64_t ownerId)
{
    const int deleted =
        ownerId == 0 ? deleteRows("id = $1", PgParams().add(id))
                     : deleteRows("id = $1 AND account_id = $2", PgParams().add(id).add(ownerId));
    if (deleted > 0) {
        return DeleteOutcome::Deleted;
    }
    return screenshot(id) ? DeleteOutcome::NotOwner : DeleteOutcome::NotFound;
}

int PostgresStore::deleteScreenshotsOf(std::int64_t accountId)
{
    return deleteRows("account_id = $1", PgParams().add(accountId));
}

// Takes at most limit rows, longest expired first. At now = 100 a screenshot with expires_at 100
// goes, one with 101 stays, and one with 0 never goes.
int PostgresStore::removeExpired(std::int64_t now, int limit)
{
    // Rows another server is removing right now are locked: skipped, never waited for.
    return deleteRows("id IN (SELECT id FROM screenshots WHERE expires_at > 0 AND expires_at <= "
                      "$1 ORDER BY expires_at LIMIT $2 FOR UPDATE SKIP LOCKED)",
                      PgParams().add(now).add(std::int64_t(limit)));
}

// Newest first, with the id deciding between equal times, so that pages keep one fixed order.
// Expired screenshots not yet removed are left out. In the SQL the limit is $3 and the offset $4,
// the reverse of the parameters here.
std::vector<ScreenshotRecord> PostgresStore::screenshotsOf(std::int64_t accountId, std::int64_t now,
                                                           int offset, int limit)
{
    auto db = m_pool.lease();
    const auto q = db->exec(
        "SELECT " + std::string(kScreenshotColumns) +
            " FROM screenshots WHERE account_id = $1 AND (expires_at = 0 OR "
            "expires_at > $2) ORDER BY created_at DESC, id DESC "
            "LIMIT $3 OFFSET $4",
        PgParams().add(accountId).add(now).add(std::int64_t(limit)).add(std::int64_t(offset)));
    std::vector<ScreenshotRecord> page;
    page.reserve(static_cast<std::size_t>(q.rows()));
    for (int i = 0; i < q.rows(); ++i) {
        page.push_back(readScreenshot(q, i));
    }
    return page;
}

// The count leaves out expired screenshots, as the gallery does, but the sum includes them because
// they take up space until removed: a live one of 10 bytes and an expired one of 5 give 1 and 15.
Store::Totals PostgresStore::totalsOf(std::int64_t accountId, std::int64_t now)
{
    auto db = m_pool.lease();
    // One pass over the account's part of the index.
    const auto q = db->exec("SELECT count(*) FILTER (WHERE expires_at = 0 OR expires_at > $2), "
                            "coalesce(sum(size), 0) FROM screenshots WHERE account_id = $1",
                            PgParams().add(accountId).add(now));
    return {q.integer(0, 0), q.integer(0, 1)};
}

// The same sum as in totalsOf. For an account without screenshots sum() is NULL, which coalesce
// turns into 0.
std::int64_t PostgresStore::storageUsed(std::int64_t accountId)
{
    auto db = m_pool.lease();
    return db
        ->exec("SELECT coalesce(sum(size), 0) FROM screenshots WHERE account_id = $1",
               PgParams().add(accountId))
        .integer(0, 0);
}

bool PostgresStore::setQuota(std::int64_t accountId, std::int64_t bytes)
{
    auto db = m_pool.lease();
    return db->exec("UPDATE accounts SET quota_bytes = $1 WHERE id = $2",
                    PgParams().add(bytes).add(accountId))
               .affected() > 0;
}

std::optional<std::string> PostgresStore::thumbnail(const std::string& id)
{
    auto db = m_pool.lease();
    const auto q =
        db->exec("SELECT data FROM thumbnails WHERE screenshot_id = $1", PgParams().add(id), true);
    if (q.rows() == 0) {
        return std::nullopt;
    }
    return std::string(q.bytes(0, 0));
}

// The first thumbnail stored stays; when two requests make the same one, the second changes
// nothing.
void PostgresStore::putThumbnail(const std::string& id, std::string_view png)
{
    auto db = m_pool.lease();
    try {
        db->exec("INSERT INTO thumbnails (screenshot_id, data) VALUES ($1, $2) "
                 "ON CONFLICT DO NOTHING",
                 PgParams().add(id).addBytes(png));
    } catch (const StoreError& error) {
        // The screenshot was deleted while its thumbnail was made.
        if (!PgConnection::isForeignKeyViolation(error)) {
            throw;
        }
    }
}

void PostgresStore::addWebSession(const std::string& tokenHash, std::int64_t accountId,
                                  std::int64_t now, std::int64_t expiresAt)
{
    auto db = m_pool.lease();
    db->exec("DELETE FROM web_sessions WHERE expires_at <= $1", PgParams().add(now));
    db->exec("INSERT INTO web_sessions (token_hash, account_id, expires_at) VALUES ($1, $2, $3)",
             PgParams().addBytes(tokenHash).add(accountId).add(expiresAt));
}

// An unknown token and an expired one both give nullopt. Looking a session up does not extend it.
std::optional<std::int64_t> PostgresStore::webSession(const std::string& tokenHash,
                                                      std::int64_t now)
{
    auto db = m_pool.lease();
    const auto row = db->exec("SELECT account_id FROM web_sessions WHERE token_hash = $1 AND "
                              "expires_at > $2",
                              PgParams().addBytes(tokenHash).add(now));
    if (row.rows() == 0) {
        return std::nullopt;
    }
    return row.integer(0, 0);
}

void PostgresStore::removeWebSession(const std::string& tokenHash)
{
    auto db = m_pool.lease();
    db->exec("DELETE FROM web_sessions WHERE token_hash = $1", PgParams().addBytes(tokenHash));
}

// With a folder, removes files that have no row, such as those of uploads that were never
// committed or of a deletion cut short.
int PostgresStore::removeLeftovers()
{
    // In the database an upload leaves nothing behind: its transaction is whole or absent.
    if (!m_files) {
        return 0;
    }
    // The ids are read before the folder is scanned, so an upload that commits in between is
    // missing from the set; the minimum age of ten minutes keeps its file.
    const auto ids = screenshotIds();
    return m_files->cleanUp(std::set<std::string>(ids.begin(), ids.end()), kLeftoverAge);
}

} // namespace kerbo
