// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kerbo {

// How many accounts the sign-up page makes for one address: a few within the window, then the
// address waits for the window to pass. Each sign-up costs a password hash, so the count is
// taken when one is let in, whatever its outcome.
class SignupLimiter
{
public:
    using Clock = std::chrono::steady_clock;

    SignupLimiter(std::size_t perAddress, std::chrono::seconds window)
        : m_perAddress(perAddress)
        , m_window(window)
    {}

    // True, and counted, when `address` may sign up now.
    bool admit(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Entry
    {
        std::size_t count = 0;
        Clock::time_point windowStart;
    };

    const std::size_t m_perAddress;
    const Clock::duration m_window;
    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_addresses;
};

} // namespace kerbo
