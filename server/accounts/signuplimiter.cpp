// SPDX-License-Identifier: GPL-3.0-or-later
#include "signuplimiter.h"

namespace kerbo {

namespace {

// Beyond this many addresses, those whose window has passed are forgotten.
constexpr std::size_t kPruneAbove = 10000;

} // namespace

bool SignupLimiter::admit(const std::string& address, Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    if (m_addresses.size() > kPruneAbove) {
        for (auto it = m_addresses.begin(); it != m_addresses.end();) {
            it = now - it->second.windowStart >= m_window ? m_addresses.erase(it) : std::next(it);
        }
    }
    Entry& entry = m_addresses[address];
    if (entry.count == 0 || now - entry.windowStart >= m_window) {
        entry = Entry{0, now};
    }
    if (entry.count >= m_perAddress) {
        return false;
    }
    ++entry.count;
    return true;
}

} // namespace kerbo
