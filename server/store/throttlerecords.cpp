// SPDX-License-Identifier: GPL-3.0-or-later
#include "throttlerecords.h"

namespace kerbo {

namespace {

// Beyond this many remembered keys old entries are dropped, so a flood of made-up e-mails
// cannot grow the table without bound.
constexpr std::size_t kPruneAbove = 20000;

} // namespace

void MemoryThrottleRecords::update(const std::string& first, const std::string& second,
                                   std::int64_t nowMs, std::int64_t forgetMs, const Change& change)
{
    std::lock_guard lock(m_mutex);
    if (m_entries.size() > kPruneAbove) {
        forgetOld(nowMs, forgetMs);
    }
    ThrottleEntry& a = m_entries[first];
    ThrottleEntry& b = m_entries[second];
    change(a, b);
    if (a.attempts <= 0) {
        m_entries.erase(first);
    }
    if (b.attempts <= 0) {
        m_entries.erase(second);
    }
}

void MemoryThrottleRecords::forgetOld(std::int64_t nowMs, std::int64_t forgetMs)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const bool old = nowMs - it->second.lastMs > forgetMs && it->second.blockedUntilMs <= nowMs;
        it = old ? m_entries.erase(it) : std::next(it);
    }
    // Under a flood of fresh keys nothing is old yet; keep only the blocked ones then.
    if (m_entries.size() > kPruneAbove) {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            it = it->second.blockedUntilMs <= nowMs ? m_entries.erase(it) : std::next(it);
        }
    }
}

} // namespace kerbo
