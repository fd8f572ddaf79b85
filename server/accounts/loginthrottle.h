#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kerbo {

// Slows down password guessing: a few log-in attempts for one account, or more from one peer,
// are checked freely; further attempts are refused for a delay that doubles with every one.
// An attempt counts from the moment it is let in, so attempts that run at the same time
// cannot slip past the count while their passwords are being checked.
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

    LoginThrottle();
    explicit LoginThrottle(Policy policy);

    // Lets an attempt in and counts it (0), or gives the whole seconds until the next attempt
    // is allowed (nothing counted). Every attempt let in ends in one of the three calls below.
    long admit(const std::string& account, const std::string& peer,
               Clock::time_point now = Clock::now());
    // The password was wrong: the wait, if any, runs from now.
    void failed(const std::string& account, const std::string& peer,
                Clock::time_point now = Clock::now());
    // The password was right: the account's record is wiped, and the attempt no longer counts
    // against the peer.
    void succeeded(const std::string& account, const std::string& peer);
    // The attempt was never checked (the service was busy).
    void cancelled(const std::string& account, const std::string& peer);

private:
    struct Entry
    {
        int attempts = 0;
        Clock::time_point last;
        Clock::time_point blockedUntil;
    };
    using Table = std::unordered_map<std::string, Entry>;

    Clock::duration delay(int attempts, int freeAttempts) const;
    void count(Table& table, const std::string& key, int freeAttempts, Clock::time_point now);
    void restamp(Table& table, const std::string& key, int freeAttempts, Clock::time_point now);
    void takeBack(Table& table, const std::string& key, int freeAttempts);
    long wait(Table& table, const std::string& key, Clock::time_point now) const;
    void forgetOld(Table& table, Clock::time_point now);

    Policy m_policy;
    std::mutex m_mutex;
    Table m_accounts;
    Table m_peers;
};

} // namespace kerbo
