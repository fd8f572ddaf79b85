// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgthrottlerecords.h"

#include "pgconnection.h"

namespace kerbo {

namespace {

// Every so many updates the records nobody needs any more are dropped.
constexpr unsigned kPruneEvery = 256;

} // namespace

// Both rows are locked, handed to change() in the caller's order and written back in one
// transaction, so servers counting the same keys take turns instead of losing each other's counts.
void PgThrottleRecords::update(const std::string& first, const std::string& second,
                               std::int64_t nowMs, std::int64_t forgetMs, const Change& change)
{
    // Rows are always locked in the order of their keys, so two updates cannot deadlock.
    const bool swapped = second < first;
    const std::string& low = swapped ? second : first;
    const std::string& high = swapped ? first : second;
    auto db = m_pool.lease();
    db->transaction([&] {
        // FOR UPDATE can lock only rows that exist, so a key seen for the first time gets a zero
        // row here; a row already there keeps its values.
        db->exec("INSERT INTO login_throttle (key, attempts, last_ms, blocked_until_ms) "
                 "VALUES ($1, 0, 0, 0), ($2, 0, 0, 0) ON CONFLICT (key) DO NOTHING",
                 PgParams().add(low).add(high));
        const auto rows = db->exec("SELECT key, attempts, last_ms, blocked_until_ms FROM "
                                   "login_throttle WHERE key IN ($1, $2) ORDER BY key FOR UPDATE",
                                   PgParams().add(low).add(high));
        ThrottleEntry entries[2];
        for (int i = 0; i < rows.rows(); ++i) {
            ThrottleEntry& e = entries[rows.text(i, 0) == low ? 0 : 1];
            e.attempts = static_cast<int>(rows.integer(i, 1));
            e.lastMs = rows.integer(i, 2);
            e.blockedUntilMs = rows.integer(i, 3);
        }
        // Back to the caller's order: with first "b" and second "a", low is "a" in entries[0], so
        // first is entries[1].
        if (swapped) {
            change(entries[1], entries[0]);
        } else {
            change(entries[0], entries[1]);
        }
        for (int i = 0; i < 2; ++i) {
            const std::string& key = i == 0 ? low : high;
            const ThrottleEntry& e = entries[i];
            // A key without attempts needs no row, which also clears the zero rows made above when
            // change() counted nothing.
            if (e.attempts <= 0) {
                db->exec("DELETE FROM login_throttle WHERE key = $1", PgParams().add(key));
                continue;
            }
            db->exec("INSERT INTO login_throttle (key, attempts, last_ms, blocked_until_ms) "
                     "VALUES ($1, $2, $3, $4) ON CONFLICT (key) DO UPDATE SET attempts = "
                     "EXCLUDED.attempts, last_ms = EXCLUDED.last_ms, blocked_until_ms = "
                     "EXCLUDED.blocked_until_ms",
                     PgParams()
                         .add(key)
                         .add(std::int64_t(e.attempts))
                         .add(e.lastMs)
                         .add(e.blockedUntilMs));
        }
    });
    // Counted per object, so the prune follows its 256th update, its 512th and so on, once the
    // transaction is over. A row goes only when it is both older than forgetMs and no longer
    // blocked.
    if (++m_updates % kPruneEvery == 0) {
        db->exec("DELETE FROM login_throttle WHERE last_ms < $1 AND blocked_until_ms <= $2",
                 PgParams().add(nowMs - forgetMs).add(nowMs));
    }
}

} // namespace kerbo
