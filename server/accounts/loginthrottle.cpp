// SPDX-License-Identifier: GPL-3.0-or-later
#include "loginthrottle.h"

#include <algorithm>

namespace kerbo {

namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

// Keeps two counts for each log-in attempt, one for the account as seen from the peer and one for
// the peer alone, and turns them into waiting times. admit() counts an attempt before its password
// is checked; failed(), succeeded(), refused() or cancelled() then settles it, so each admitted
// attempt needs one of them. All five change both records through a single update() call, with
// times in wall-clock milliseconds.
std::int64_t msOf(std::chrono::seconds s)
{
    return duration_cast<milliseconds>(s).count();
}

// With the wall clock at 1,000,000 ms and the steady clock at 5,000 ms the offset is 995,000, so a
// steady time of 7,000 becomes 1,002,000. Taken once per throttle, it keeps later changes of the
// system clock out of the times.
std::int64_t steadyOffsetMs()
{
    const auto wall =
        duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    const auto steady =
        duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    return (wall - steady).count();
}

// The records of an account and of a peer never share a key. An account's record is kept for
// each peer: a stranger's guesses then cannot keep its owner out, and a guesser's attempts over
// every account are bounded by its peer's record.
std::string accountKey(const std::string& account, const std::string& peer)
{
    return "account:" + account + "|" + peer;
}

std::string peerKey(const std::string& peer)
{
    return "peer:" + peer;
}

} // namespace

LoginThrottle::LoginThrottle()
    : LoginThrottle(Policy{})
{}

// m_records refers to what m_own holds, so m_own must stay declared before it in the class.
LoginThrottle::LoginThrottle(Policy policy)
    : m_own(std::make_unique<MemoryThrottleRecords>())
    , m_records(*m_own)
    , m_policy(policy)
    , m_offsetMs(steadyOffsetMs())
{}

LoginThrottle::LoginThrottle(ThrottleRecords& records)
    : LoginThrottle(records, Policy{})
{}

// m_own stays null here; the caller's records must outlive the throttle.
LoginThrottle::LoginThrottle(ThrottleRecords& records, Policy policy)
    : m_records(records)
    , m_policy(policy)
    , m_offsetMs(steadyOffsetMs())
{}

std::int64_t LoginThrottle::wallMs(Clock::time_point t) const
{
    return duration_cast<milliseconds>(t.time_since_epoch()).count() + m_offsetMs;
}

long LoginThrottle::wait(const ThrottleEntry& entry, std::int64_t now)
{
    if (entry.attempts <= 0 || entry.blockedUntilMs <= now) {
        return 0;
    }
    const std::int64_t left = entry.blockedUntilMs - now;
    // Rounded up, so that a client returning after the given time is not early: 1 ms left gives 1
    // s, 1001 ms gives 2 s.
    return std::max<long>(1, static_cast<long>((left + 999) / 1000));
}

std::int64_t LoginThrottle::delayMs(int attempts, int freeAttempts) const
{
    // The attempt that uses up the free ones starts the first delay; each further one doubles it.
    const int over = attempts - freeAttempts + 1;
    // With 5 free attempts and the default policy, the 5th gives 1 s, the 6th 2 s, the 13th 256 s,
    // and the 14th 300 s instead of 512. The cap of 20 keeps the shift in range; callers make sure
    // that attempts is at least freeAttempts, so it is not negative.
    const auto doubled = m_policy.firstDelay * (1LL << std::min(over - 1, 20));
    return msOf(std::min<std::chrono::seconds>(doubled, m_policy.maxDelay));
}

void LoginThrottle::count(ThrottleEntry& entry, int freeAttempts, std::int64_t now) const
{
    // Age is measured from the last counted attempt, so steady guessing keeps the whole count
    // alive.
    if (entry.attempts > 0 && now - entry.lastMs > msOf(m_policy.memory)) {
        entry = ThrottleEntry{};
    }
    ++entry.attempts;
    entry.lastMs = now;
    if (entry.attempts >= freeAttempts) {
        entry.blockedUntilMs = now + delayMs(entry.attempts, freeAttempts);
    }
}

// Moves the end of the wait to count from now without adding an attempt; the maximum keeps a later
// end already set by a parallel attempt.
void LoginThrottle::restamp(ThrottleEntry& entry, int freeAttempts, std::int64_t now) const
{
    if (entry.attempts >= freeAttempts) {
        entry.blockedUntilMs =
            std::max(entry.blockedUntilMs, now + delayMs(entry.attempts, freeAttempts));
    }
}

void LoginThrottle::takeBack(ThrottleEntry& entry, int freeAttempts)
{
    if (entry.attempts <= 0) {
        return;
    }
    // Back under the free count the block goes too: 20 attempts of a peer become 19 and it may try
    // at once. From 21 to 20 the block stays as it was.
    if (--entry.attempts < freeAttempts) {
        entry.blockedUntilMs = 0;
    }
}

void LoginThrottle::update(const std::string& account, const std::string& peer,
                           Clock::time_point now, const ThrottleRecords::Change& change)
{
    m_records.update(accountKey(account, peer), peerKey(peer), wallMs(now), msOf(m_policy.memory),
                     change);
}

long LoginThrottle::admit(const std::string& account, const std::string& peer,
                          Clock::time_point now)
{
    const std::int64_t at = wallMs(now);
    long waitFor = 0;
    update(account, peer, now, [&](ThrottleEntry& a, ThrottleEntry& p) {
        // Both records are looked at before either is counted, so an attempt held back by one
        // leaves the other untouched.
        waitFor = std::max(wait(a, at), wait(p, at));
        if (waitFor > 0) {
            return;
        }
        count(a, m_policy.freeFailuresPerAccount, at);
        count(p, m_policy.freeFailuresPerPeer, at);
    });
    return waitFor;
}

void LoginThrottle::failed(const std::string& account, const std::string& peer,
                           Clock::time_point now)
{
    const std::int64_t at = wallMs(now);
    update(account, peer, now, [&](ThrottleEntry& a, ThrottleEntry& p) {
        restamp(a, m_policy.freeFailuresPerAccount, at);
        restamp(p, m_policy.freeFailuresPerPeer, at);
    });
}

void LoginThrottle::succeeded(const std::string& account, const std::string& peer,
                              Clock::time_point now)
{
    update(account, peer, now, [&](ThrottleEntry& a, ThrottleEntry& p) {
        a = ThrottleEntry{};
        // One attempt is taken back, not the whole record: logging in to one account does not
        // clear a peer's failures on others.
        takeBack(p, m_policy.freeFailuresPerPeer);
    });
}

void LoginThrottle::refused(const std::string& account, const std::string& peer,
                            Clock::time_point now)
{
    const std::int64_t at = wallMs(now);
    update(account, peer, now, [&](ThrottleEntry& a, ThrottleEntry& p) {
        takeBack(a, m_policy.freeFailuresPerAccount);
        restamp(p, m_policy.freeFailuresPerPeer, at);
    });
}

void LoginThrottle::cancelled(const std::string& account, const std::string& peer,
                              Clock::time_point now)
{
    update(account, peer, now, [&](ThrottleEntry& a, ThrottleEntry& p) {
        takeBack(a, m_policy.freeFailuresPerAccount);
        takeBack(p, m_policy.freeFailuresPerPeer);
    });
}

} // namespace kerbo
