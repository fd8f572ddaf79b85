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

LoginThrottle::Clock::duration LoginThrottle::delay(int attempts, int freeAttempts) const
{
    // The attempt that uses up the free ones starts the first delay; each further one doubles it.
    const int over = attempts - freeAttempts + 1;
    const auto doubled = m_policy.firstDelay * (1LL << std::min(over - 1, 20));
    return std::min<std::chrono::seconds>(doubled, m_policy.maxDelay);
}

void LoginThrottle::count(Table& table, const std::string& key, int freeAttempts,
                          Clock::time_point now)
{
    if (table.size() > kPruneAbove) {
        forgetOld(table, now);
    }
    Entry& entry = table[key];
    if (entry.attempts > 0 && now - entry.last > m_policy.memory) {
        entry = Entry{};
    }
    ++entry.attempts;
    entry.last = now;
    if (entry.attempts >= freeAttempts) {
        entry.blockedUntil = now + delay(entry.attempts, freeAttempts);
    }
}

void LoginThrottle::restamp(Table& table, const std::string& key, int freeAttempts,
                            Clock::time_point now)
{
    const auto it = table.find(key);
    if (it != table.end() && it->second.attempts >= freeAttempts) {
        it->second.blockedUntil =
            std::max(it->second.blockedUntil, now + delay(it->second.attempts, freeAttempts));
    }
}

void LoginThrottle::takeBack(Table& table, const std::string& key, int freeAttempts)
{
    const auto it = table.find(key);
    if (it == table.end()) {
        return;
    }
    if (--it->second.attempts < freeAttempts) {
        it->second.blockedUntil = {};
    }
    if (it->second.attempts <= 0) {
        table.erase(it);
    }
}

long LoginThrottle::admit(const std::string& account, const std::string& peer,
                          Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    const long waitFor = std::max(wait(m_accounts, account, now), wait(m_peers, peer, now));
    if (waitFor > 0) {
        return waitFor;
    }
    count(m_accounts, account, m_policy.freeFailuresPerAccount, now);
    count(m_peers, peer, m_policy.freeFailuresPerPeer, now);
    return 0;
}

void LoginThrottle::failed(const std::string& account, const std::string& peer,
                           Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    restamp(m_accounts, account, m_policy.freeFailuresPerAccount, now);
    restamp(m_peers, peer, m_policy.freeFailuresPerPeer, now);
}

void LoginThrottle::succeeded(const std::string& account, const std::string& peer)
{
    std::lock_guard lock(m_mutex);
    m_accounts.erase(account);
    takeBack(m_peers, peer, m_policy.freeFailuresPerPeer);
}

void LoginThrottle::cancelled(const std::string& account, const std::string& peer)
{
    std::lock_guard lock(m_mutex);
    takeBack(m_accounts, account, m_policy.freeFailuresPerAccount);
    takeBack(m_peers, peer, m_policy.freeFailuresPerPeer);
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
