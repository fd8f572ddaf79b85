// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "throttlerecords.h"

#include <chrono>
#include <memory>
#include <string>

namespace kerbo {

// Slows down password guessing: a few log-in attempts for one account from one peer, or more
// from one peer over all accounts, are checked freely; further attempts are refused for a
// delay that doubles with every one.
// An attempt counts from the moment it is let in, so attempts that run at the same time
// cannot slip past the count while their passwords are being checked. The records live in
// the store, so servers sharing a database count together.
class LoginThrottle
{
public:
    using Clock = std::chrono::steady_clock;

    struct Policy
    {
        int freeFailuresPerAccount = 5;
        int freeFailuresPerPeer = 20;
        std::chrono::seconds firstDelay{1};
        std::chrono::seconds maxDelay{300};
        // A failure this old no longer counts.
        std::chrono::seconds memory{900};
    };

    // Records of its own, in memory.
    LoginThrottle();
    explicit LoginThrottle(Policy policy);
    explicit LoginThrottle(ThrottleRecords& records);
    LoginThrottle(ThrottleRecords& records, Policy policy);

    // Lets an attempt in and counts it (0), or gives the whole seconds until the next attempt
    // is allowed (nothing counted). Every attempt let in ends in one of the three calls below.
    long admit(const std::string& account, const std::string& peer,
               Clock::time_point now = Clock::now());
    // The password was wrong: the wait, if any, runs from now.
    void failed(const std::string& account, const std::string& peer,
                Clock::time_point now = Clock::now());
    // The password was right: the account's record is wiped, and the attempt no longer counts
    // against the peer.
    void succeeded(const std::string& account, const std::string& peer,
                   Clock::time_point now = Clock::now());
    // The attempt was turned away unchecked because the service was busy: it no longer counts
    // against the account, but still against the peer, so a flood is charged to its sender.
    void refused(const std::string& account, const std::string& peer,
                 Clock::time_point now = Clock::now());
    // The attempt could not be checked (a failure inside the service): it no longer counts.
    void cancelled(const std::string& account, const std::string& peer,
                   Clock::time_point now = Clock::now());

private:
    std::int64_t delayMs(int attempts, int freeAttempts) const;
    void count(ThrottleEntry& entry, int freeAttempts, std::int64_t now) const;
    void restamp(ThrottleEntry& entry, int freeAttempts, std::int64_t now) const;
    static void takeBack(ThrottleEntry& entry, int freeAttempts);
    static long wait(const ThrottleEntry& entry, std::int64_t now);
    std::int64_t wallMs(Clock::time_point t) const;
    void update(const std::string& account, const std::string& peer, Clock::time_point now,
                const ThrottleRecords::Change& change);

    std::unique_ptr<MemoryThrottleRecords> m_own;
    ThrottleRecords& m_records;
    Policy m_policy;
    // Steady time as wall time: the steady clock cannot go back, the records need a clock
    // every server shares.
    std::int64_t m_offsetMs;
};

} // namespace kerbo
