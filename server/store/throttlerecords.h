// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kerbo {

// What the log-in throttle remembers of one account or peer; times in milliseconds of the
// wall clock, so that servers on several machines read them alike.
struct ThrottleEntry
{
    int attempts = 0;
    std::int64_t lastMs = 0;
    std::int64_t blockedUntilMs = 0;
};

// Where the throttle's records live. `update` runs `change` on the records of two different
// keys as one step towards every other update (of this server and of any other sharing the
// store); a record left without attempts is dropped, and records whose last attempt is older
// than `nowMs - forgetMs` and that block nothing may be dropped along the way.
class ThrottleRecords
{
public:
    using Change = std::function<void(ThrottleEntry& first, ThrottleEntry& second)>;

    virtual ~ThrottleRecords() = default;
    virtual void update(const std::string& first, const std::string& second, std::int64_t nowMs,
                        std::int64_t forgetMs, const Change& change) = 0;
};

// The records of one server, in memory.
class MemoryThrottleRecords : public ThrottleRecords
{
public:
    void update(const std::string& first, const std::string& second, std::int64_t nowMs,
                std::int64_t forgetMs, const Change& change) override;

private:
    void forgetOld(std::int64_t nowMs, std::int64_t forgetMs);

    std::mutex m_mutex;
    std::unordered_map<std::string, ThrottleEntry> m_entries;
};

} // namespace kerbo
