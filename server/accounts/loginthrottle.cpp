#include "loginthrottle.h"

#include <algorithm>

namespace kerbo {

namespace {

// Beyond this many remembered keys old entries are dropped, so a flood of made-up e-mails
// cannot grow the table without bound.
constexpr std::size_t kPruneAbove = 10000;

} // namespace

LoginThrottle::LoginThrottle()
    : LoginThrottle(Policy{})
{}

LoginThrottle::LoginThrottle(Policy policy)
    : m_policy(policy)
{}

long LoginThrottle::wait(Table& table, const std::string& key, Clock::time_point now) const
{
    const auto it = table.find(key);
    if (it == table.end() || it->second.blockedUntil <= now) {
        return 0;
    }
    const auto left = it->second.blockedUntil - now;
    return std::max<long>(1,
                          static_cast<long>(std::chrono::ceil<std::chrono::seconds>(left).count()));
}

long LoginThrottle::waitSeconds(const std::string& account, const std::string& peer,
                                Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    return std::max(wait(m_accounts, account, now), wait(m_peers, peer, now));
}

void LoginThrottle::fail(Table& table, const std::string& key, int freeFailures,
                         Clock::time_point now)
{
    if (table.size() > kPruneAbove) {
        forgetOld(table, now);
    }
    Entry& entry = table[key];
    if (entry.failures > 0 && now - entry.last > m_policy.memory) {
        entry = Entry{};
    }
    ++entry.failures;
    entry.last = now;
    const int over = entry.failures - freeFailures;
    if (over > 0) {
        auto delay = m_policy.firstDelay * (1LL << std::min(over - 1, 20));
        entry.blockedUntil = now + std::min<std::chrono::seconds>(delay, m_policy.maxDelay);
    }
}

void LoginThrottle::recordFailure(const std::string& account, const std::string& peer,
                                  Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    fail(m_accounts, account, m_policy.freeFailuresPerAccount, now);
    fail(m_peers, peer, m_policy.freeFailuresPerPeer, now);
}

void LoginThrottle::recordSuccess(const std::string& account)
{
    std::lock_guard lock(m_mutex);
    m_accounts.erase(account);
}

void LoginThrottle::forgetOld(Table& table, Clock::time_point now)
{
    for (auto it = table.begin(); it != table.end();) {
        const bool old = now - it->second.last > m_policy.memory && it->second.blockedUntil <= now;
        it = old ? table.erase(it) : std::next(it);
    }
    // Under a flood of fresh keys nothing is old yet; keep only the blocked ones then.
    if (table.size() > kPruneAbove) {
        for (auto it = table.begin(); it != table.end();) {
            it = it->second.blockedUntil <= now ? table.erase(it) : std::next(it);
        }
    }
}

} // namespace kerbo
