#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kerbo {

// Slows down password guessing: after a few failed log-ins for one account, or more from one
// peer, further attempts are refused for a delay that doubles with every failure.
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

    // Whole seconds until the next attempt is allowed; 0 when it is allowed now.
    long waitSeconds(const std::string& account, const std::string& peer,
                     Clock::time_point now = Clock::now());
    void recordFailure(const std::string& account, const std::string& peer,
                       Clock::time_point now = Clock::now());
    void recordSuccess(const std::string& account);

private:
    struct Entry
    {
        int failures = 0;
        Clock::time_point last;
        Clock::time_point blockedUntil;
    };
    using Table = std::unordered_map<std::string, Entry>;

    void fail(Table& table, const std::string& key, int freeFailures, Clock::time_point now);
    long wait(Table& table, const std::string& key, Clock::time_point now) const;
    void forgetOld(Table& table, Clock::time_point now);

    Policy m_policy;
    std::mutex m_mutex;
    Table m_accounts;
    Table m_peers;
};

} // namespace kerbo
