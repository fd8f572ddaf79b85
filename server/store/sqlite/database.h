// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store.h"
#include "transaction.h"

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kerbo {

using DatabaseError = StoreError;

// One prepared statement; values are bound by position (1-based) and never spliced into SQL.
class Statement
{
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view text);
    Statement& bindBlob(int index, std::string_view bytes);
    Statement& bindNull(int index);

    // True while a row is available; throws on errors (a constraint failure included).
    bool step();
    void run() { step(); }

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// The SQLite database of the service in WAL mode. One connection serves every thread; callers
// hold `lock()` for the whole of a unit of work, so writes are serialised and multi-statement
// changes are atomic towards other threads.
class Database
{
public:
    static constexpr int kSchemaVersion = 2;

    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    std::unique_lock<std::mutex> lock() { return std::unique_lock(m_mutex); }
    Statement prepare(std::string_view sql) { return Statement(m_db, sql); }
    void exec(std::string_view sql);
    std::int64_t lastInsertId() const;
    int changes() const;

    // Runs `work` inside a transaction, rolled back when it throws. Call with `lock()` held.
    template <typename Work> auto transaction(Work&& work)
    {
        return inTransaction([this] { exec("BEGIN IMMEDIATE"); }, [this] { exec("COMMIT"); },
                             [this] { exec("ROLLBACK"); }, std::forward<Work>(work));
    }

    static bool isConstraintError(const DatabaseError& error);

private:
    void migrate();

    sqlite3* m_db = nullptr;
    std::mutex m_mutex;
};

} // namespace kerbo
