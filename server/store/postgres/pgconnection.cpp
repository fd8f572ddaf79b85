// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgconnection.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstring>

namespace kerbo {

namespace {

// Wraps libpq: PgConnection sends SQL with its PgParams, PgResult owns the answer, and a failed
// statement becomes a StoreError. The kind of failure travels in the error's text, so errorOf()
// puts one of these prefixes in front and isUniqueViolation() and isForeignKeyViolation() look for
// it later. PgPool opens connections on demand up to its size and hands them out through Lease,
// whose destructor brings them back.
constexpr const char* kUniquePrefix = "unique: ";
constexpr const char* kForeignKeyPrefix = "foreign key: ";

// Takes the message from the result when there is one, else from the connection, and drops
// trailing newlines. The prefix is chosen by SQLSTATE, which stays the same when the server's
// messages are in another language.
std::string errorOf(pg_conn* conn, const pg_result* result)
{
    const char* text = result ? PQresultErrorMessage(result) : PQerrorMessage(conn);
    std::string message = text ? text : "unknown error";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    if (state && std::strcmp(state, "23505") == 0) {
        return kUniquePrefix + message;
    }
    if (state && std::strcmp(state, "23503") == 0) {
        return kForeignKeyPrefix + message;
    }
    return message;
}

} // namespace

PgResult::PgResult(pg_result* result)
    : m_result(result)
{}

PgResult::~PgResult()
{
    PQclear(m_result);
}

PgResult::PgResult(PgResult&& other) noexcept
    : m_result(other.m_result)
{
    // PQclear() ignores null, so the moved-from object frees nothing.
    other.m_result = nullptr;
}

int PgResult::rows() const
{
    return PQntuples(m_result);
}

// libpq gives the count as text, empty for statements that have none, which becomes 0.
std::int64_t PgResult::affected() const
{
    const char* n = PQcmdTuples(m_result);
    return n && *n ? std::strtoll(n, nullptr, 10) : 0;
}

bool PgResult::isNull(int row, int column) const
{
    return PQgetisnull(m_result, row, column) != 0;
}

// Reads text-format results only. SQL NULL arrives as an empty string and yields 0, so isNull()
// has to tell the two apart.
std::int64_t PgResult::integer(int row, int column) const
{
    return std::strtoll(PQgetvalue(m_result, row, column), nullptr, 10);
}

std::string PgResult::text(int row, int column) const
{
    return std::string(PQgetvalue(m_result, row, column),
                       static_cast<std::size_t>(PQgetlength(m_result, row, column)));
}

// The view points into the libpq result and is valid only as long as this PgResult.
std::string_view PgResult::bytes(int row, int column) const
{
    return std::string_view(PQgetvalue(m_result, row, column),
                            static_cast<std::size_t>(PQgetlength(m_result, row, column)));
}

PgParams& PgParams::add(std::string_view text)
{
    // Each string has its own allocation. A short string can keep its characters inside the
    // object, so strings stored directly in the vector would leave m_values dangling when it
    // grows.
    m_owned.push_back(std::make_unique<std::string>(text));
    m_values.push_back(m_owned.back()->c_str());
    // In text format libpq ignores the length and reads up to the first zero byte.
    m_lengths.push_back(0);
    m_formats.push_back(0);
    return *this;
}

PgParams& PgParams::add(std::int64_t value)
{
    return add(std::string_view(std::to_string(value)));
}

PgParams& PgParams::addBytes(std::string_view bytes)
{
    m_values.push_back(bytes.data());
    m_lengths.push_back(static_cast<int>(bytes.size()));
    m_formats.push_back(1);
    return *this;
}

// A null pointer means SQL NULL, whatever the length and format say.
PgParams& PgParams::addNull()
{
    m_values.push_back(nullptr);
    m_lengths.push_back(0);
    m_formats.push_back(0);
    return *this;
}

PgConnection::PgConnection(const std::string& conninfo)
    : m_conn(PQconnectdb(conninfo.c_str()))
{
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here, after its message is copied.
        const std::string message = m_conn ? errorOf(m_conn, nullptr) : "out of memory";
        PQfinish(m_conn);
        throw StoreError("cannot connect to the database: " + message);
    }
    exec("SET client_min_messages = warning");
}

PgConnection::~PgConnection()
{
    PQfinish(m_conn);
}

PgResult PgConnection::exec(std::string_view sql, const PgParams& params, bool binaryResult)
{
    const std::string statement(sql);
    if (params.count() == 0 && !binaryResult) {
        // The simple protocol, which also runs several statements (the schema) at once.
        return check(PgResult(PQexec(m_conn, statement.c_str())));
    }
    // No parameter types are given, so the server infers them. This protocol takes one statement
    // per call.
    PgResult result(PQexecParams(m_conn, statement.c_str(), params.count(), nullptr,
                                 params.values(), params.lengths(), params.formats(),
                                 binaryResult ? 1 : 0));
    return check(std::move(result));
}

// A null result, as when libpq runs out of memory, has a fatal status and so throws too, with the
// connection's message.
PgResult PgConnection::check(PgResult result)
{
    const auto status = PQresultStatus(result.raw());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw StoreError(errorOf(m_conn, result.raw()));
    }
    return result;
}

// Rows come in binary format, so integer() does not fit them. `row` must not run statements on
// this connection, which is busy until PQgetResult() returns null. A std::exception from it
// reaches the caller as a StoreError with the same text.
void PgConnection::stream(std::string_view sql, const PgParams& params,
                          const std::function<void(const PgResult&)>& row)
{
    const std::string statement(sql);
    if (!PQsendQueryParams(m_conn, statement.c_str(), params.count(), nullptr, params.values(),
                           params.lengths(), params.formats(), 1) ||
        !PQsetSingleRowMode(m_conn)) {
        throw StoreError(errorOf(m_conn, nullptr));
    }
    std::string failure;
    bool callbackFailed = false;
    while (pg_result* raw = PQgetResult(m_conn)) {
        PgResult result(raw);
        const auto status = PQresultStatus(raw);
        // Each row is a result of its own; an empty PGRES_TUPLES_OK follows the last one.
        if (status == PGRES_SINGLE_TUPLE) {
            if (!callbackFailed && failure.empty()) {
                try {
                    row(result);
                } catch (const std::exception& e) {
                    // The rest of the answer must still be read before the connection is free.
                    callbackFailed = true;
                    failure = e.what();
                }
            }
        } else if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && failure.empty()) {
            failure = errorOf(m_conn, raw);
        }
    }
    if (!failure.empty()) {
        throw StoreError(failure);
    }
}

// The outcome is ignored, as a lost connection ends its transaction on the server anyway.
void PgConnection::rollback() noexcept
{
    PgResult result(PQexec(m_conn, "ROLLBACK"));
}

// Reports what libpq noticed at its last use, without asking the server, so a dropped connection
// can still look whole.
bool PgConnection::isBroken() const
{
    return PQstatus(m_conn) != CONNECTION_OK;
}

// Works only while the message starts with the prefix, so errors must not be wrapped in other text
// before this test.
bool PgConnection::isUniqueViolation(const StoreError& error)
{
    return std::strncmp(error.what(), kUniquePrefix, std::strlen(kUniquePrefix)) == 0;
}

bool PgConnection::isForeignKeyViolation(const StoreError& error)
{
    return std::strncmp(error.what(), kForeignKeyPrefix, std::strlen(kForeignKeyPrefix)) == 0;
}

// A size of 0 counts as 1. Nothing connects until the first lease().
PgPool::PgPool(std::string conninfo, std::size_t size, std::chrono::milliseconds wait)
    : m_conninfo(std::move(conninfo))
    , m_size(std::max<std::size_t>(1, size))
    , m_wait(wait)
{}

// m_open counts idle, leased and still opening connections. With a size of 4 and all leased, a
// fifth caller sleeps until one returns or m_wait runs out.
PgPool::Lease PgPool::lease()
{
    std::unique_lock lock(m_mutex);
    if (!m_returned.wait_for(lock, m_wait, [this] { return !m_idle.empty() || m_open < m_size; })) {
        throw StoreBusy("every one of the " + std::to_string(m_size) +
                        " database connections stayed in use");
    }
    if (!m_idle.empty()) {
        auto connection = std::move(m_idle.back());
        m_idle.pop_back();
        if (!connection->isBroken()) {
            return Lease(*this, std::move(connection));
        }
        // The broken connection gives up its place, which the new one takes just below.
        --m_open;
    }
    ++m_open;
    // Connecting can take long, so others may lease and return meanwhile.
    lock.unlock();
    try {
        return Lease(*this, std::make_unique<PgConnection>(m_conninfo));
    } catch (...) {
        // Frees the reserved place and tells a waiter, or each failed attempt would shrink the
        // pool for good.
        lock.lock();
        --m_open;
        m_returned.notify_one();
        throw;
    }
}

// A broken connection is dropped and only its place returned. Either way one waiter can go on, so
// notify_one() is enough.
void PgPool::giveBack(std::unique_ptr<PgConnection> connection)
{
    std::lock_guard lock(m_mutex);
    if (connection && !connection->isBroken()) {
        m_idle.push_back(std::move(connection));
    } else {
        --m_open;
    }
    m_returned.notify_one();
}

} // namespace kerbo
