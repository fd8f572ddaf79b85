// SPDX-License-Identifier: GPL-3.0-or-later
#include "bodybudget.h"

namespace kerbo {

// Counts bytes against two limits with atomics instead of a lock. Bytes of unknown senders go
// through both counters, those of known ones only through the total, so after authenticate() the
// same bytes must be released as authenticated.
bool BodyBudget::take(std::atomic<std::uint64_t>& used, std::uint64_t bytes, std::uint64_t limit)
{
    std::uint64_t current = used.load();
    // A failed exchange reloads current, so the limit is tested again before each try.
    do {
        if (current + bytes > limit) {
            return false;
        }
    } while (!used.compare_exchange_weak(current, current + bytes));
    return true;
}

bool BodyBudget::reserve(std::uint64_t bytes, bool authenticated)
{
    if (!authenticated && !take(m_unauthenticatedUsed, bytes, m_unauthenticated)) {
        return false;
    }
    if (!take(m_used, bytes, m_total)) {
        if (!authenticated) {
            // Undoes the first step, so a refusal leaves no bytes counted.
            m_unauthenticatedUsed -= bytes;
        }
        return false;
    }
    return true;
}

void BodyBudget::release(std::uint64_t bytes, bool authenticated)
{
    m_used -= bytes;
    if (!authenticated) {
        m_unauthenticatedUsed -= bytes;
    }
}

void BodyBudget::authenticate(std::uint64_t bytes)
{
    m_unauthenticatedUsed -= bytes;
}

} // namespace kerbo
