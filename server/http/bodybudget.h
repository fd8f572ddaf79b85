// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>

namespace kerbo {

// The memory that request bodies may hold at once, and the smaller share of it open to
// requests whose sender is not yet known: those cannot crowd out the uploads of real users.
// Safe to use from every connection's thread.
class BodyBudget
{
public:
    BodyBudget(std::uint64_t total, std::uint64_t unauthenticated)
        : m_total(total)
        , m_unauthenticated(unauthenticated)
    {}

    // False, and nothing taken, when the bytes do not fit.
    bool reserve(std::uint64_t bytes, bool authenticated);
    void release(std::uint64_t bytes, bool authenticated);
    // A request's sender became known: what it holds no longer counts against the share.
    void authenticate(std::uint64_t bytes);

    std::uint64_t inUse() const { return m_used; }

private:
    static bool take(std::atomic<std::uint64_t>& used, std::uint64_t bytes, std::uint64_t limit);

    const std::uint64_t m_total;
    const std::uint64_t m_unauthenticated;
    std::atomic<std::uint64_t> m_used{0};
    std::atomic<std::uint64_t> m_unauthenticatedUsed{0};
};

} // namespace kerbo
