// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "throttlerecords.h"

#include <atomic>

namespace kerbo {

class PgPool;

// The throttle's records in the shared database: every server counts into the same rows,
// each update under the rows' locks.
class PgThrottleRecords : public ThrottleRecords
{
public:
    explicit PgThrottleRecords(PgPool& pool)
        : m_pool(pool)
    {}

    void update(const std::string& first, const std::string& second, std::int64_t nowMs,
                std::int64_t forgetMs, const Change& change) override;

private:
    PgPool& m_pool;
    std::atomic<unsigned> m_updates{0};
};

} // namespace kerbo
