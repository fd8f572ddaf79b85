// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace kerbo {

struct ScreenshotRecord;

// Commits the rows that arrive together in one transaction and one sync. The first caller
// becomes the leader: it takes every row queued so far, commits them at once and wakes their
// callers; rows that arrive meanwhile form the next batch. Each caller returns once its own
// row is durable, or throws when it could not be stored.
class GroupCommit
{
public:
    using Commit = std::function<void(const std::vector<const ScreenshotRecord*>& rows)>;

    explicit GroupCommit(Commit commit)
        : m_commit(std::move(commit))
    {}

    void add(const ScreenshotRecord& record);
    // Rows queued for the next batch now.
    std::size_t waiting();

private:
    struct Pending
    {
        const ScreenshotRecord* record = nullptr;
        bool done = false;
        std::exception_ptr error;
    };

    void run(const std::vector<Pending*>& batch);

    Commit m_commit;
    std::mutex m_mutex;
    std::condition_variable m_committed;
    std::vector<Pending*> m_queue;
    bool m_leading = false;
};

} // namespace kerbo
