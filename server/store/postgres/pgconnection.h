// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store.h"
#include "transaction.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace kerbo {

// The answer to one statement; owns the libpq result.
class PgResult
{
public:
    explicit PgResult(pg_result* result);
    ~PgResult();
    PgResult(PgResult&& other) noexcept;
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;
    PgResult& operator=(PgResult&&) = delete;

    int rows() const;
    std::int64_t affected() const;
    bool isNull(int row, int column) const;
    std::int64_t integer(int row, int column) const;
    std::string text(int row, int column) const;
    // A binary column (the statement asked for binary results).
    std::string_view bytes(int row, int column) const;
    pg_result* raw() const { return m_result; }

private:
    pg_result* m_result;
};

// Values of one statement, sent apart from the SQL text (never spliced into it).
class PgParams
{
public:
    PgParams& add(std::string_view text);
    PgParams& add(std::int64_t value);
    // Bytes sent as they are (for bytea); the memory must outlive the call.
    PgParams& addBytes(std::string_view bytes);
    PgParams& addNull();

    int count() const { return static_cast<int>(m_values.size()); }
    const char* const* values() const { return m_values.data(); }
    const int* lengths() const { return m_lengths.data(); }
    const int* formats() const { return m_formats.data(); }

private:
    std::vector<std::unique_ptr<std::string>> m_owned;
    std::vector<const char*> m_values;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
};

// One connection to PostgreSQL. The password comes from the connection string, the
// environment (PGPASSWORD) or a pgpass file, as libpq reads them.
class PgConnection
{
public:
    explicit PgConnection(const std::string& conninfo);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    PgResult exec(std::string_view sql, const PgParams& params = {}, bool binaryResult = false);
    // Runs a statement and hands each row to `row` as it arrives, so a large answer is never
    // held whole by libpq; the callback sees one row at a time.
    void stream(std::string_view sql, const PgParams& params,
                const std::function<void(const PgResult&)>& row);

    // Runs `work` in a transaction, rolled back when it throws.
    template <typename Work> auto transaction(Work&& work)
    {
        return inTransaction([this] { exec("BEGIN"); }, [this] { exec("COMMIT"); },
                             [this] { rollback(); }, std::forward<Work>(work));
    }

    bool isBroken() const;
    static bool isUniqueViolation(const StoreError& error);
    static bool isForeignKeyViolation(const StoreError& error);

private:
    PgResult check(PgResult result);
    void rollback() noexcept;

    pg_conn* m_conn = nullptr;
};

// Connections shared by the service's threads; a thread leases one for a unit of work. A
// connection that broke (the database restarted) is replaced at its next lease.
class PgPool
{
public:
    // `size` connections at most; a lease waits `wait` for one, then throws StoreBusy.
    PgPool(std::string conninfo, std::size_t size, std::chrono::milliseconds wait);

    class Lease
    {
    public:
        Lease(PgPool& pool, std::unique_ptr<PgConnection> connection)
            : m_pool(pool)
            , m_connection(std::move(connection))
        {}
        ~Lease() { m_pool.giveBack(std::move(m_connection)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        PgConnection* operator->() { return m_connection.get(); }
        PgConnection& operator*() { return *m_connection; }

    private:
        PgPool& m_pool;
        std::unique_ptr<PgConnection> m_connection;
    };

    Lease lease();

private:
    void giveBack(std::unique_ptr<PgConnection> connection);

    std::string m_conninfo;
    std::size_t m_size;
    std::chrono::milliseconds m_wait;
    std::size_t m_open = 0;
    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<std::unique_ptr<PgConnection>> m_idle;
};

} // namespace kerbo
