// SPDX-License-Identifier: GPL-3.0-or-later
#include "groupcommit.h"

namespace kerbo {

// Turns concurrent add() calls into shared commits. Each caller queues a Pending on its own stack,
// valid because add() waits until it is done. Whoever finds no leader swaps out the queue, its own
// row included, and commits with the mutex released so that later rows can queue. If B and C
// arrive while A commits, one of them then leads a batch of both.
void GroupCommit::add(const ScreenshotRecord& record)
{
    Pending me;
    me.record = &record;
    std::unique_lock lock(m_mutex);
    m_queue.push_back(&me);
    while (!me.done) {
        if (m_leading) {
            m_committed.wait(lock);
            continue;
        }
        m_leading = true;
        std::vector<Pending*> batch;
        batch.swap(m_queue);
        lock.unlock();
        run(batch);
        lock.lock();
        m_leading = false;
        // Set under the mutex, so a waiter that sees done also sees the error run() stored.
        for (Pending* p : batch) {
            p->done = true;
        }
        // Wakes the finished callers and those still queued, one of whom has to lead next.
        m_committed.notify_all();
    }
    if (me.error) {
        std::rethrow_exception(me.error);
    }
}

std::size_t GroupCommit::waiting()
{
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

void GroupCommit::run(const std::vector<Pending*>& batch)
{
    std::vector<const ScreenshotRecord*> rows;
    rows.reserve(batch.size());
    for (const Pending* p : batch) {
        rows.push_back(p->record);
    }
    // A failed commit of several rows has to leave none of them stored, as they are tried again
    // below.
    try {
        m_commit(rows);
        return;
    } catch (...) {
        if (batch.size() == 1) {
            batch.front()->error = std::current_exception();
            return;
        }
    }
    // One bad row must not cost the others: each is tried alone then.
    for (Pending* p : batch) {
        try {
            m_commit({p->record});
        } catch (...) {
            p->error = std::current_exception();
        }
    }
}

} // namespace kerbo
