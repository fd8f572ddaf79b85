// SPDX-License-Identifier: GPL-3.0-or-later
#include "expirysweeper.h"

#include "log.h"
#include "store.h"

#include <ctime>

namespace kerbo {

// Deletes expired screenshots in batches on a background thread. The constructor starts it, which
// works because m_thread is declared last and so finds the mutex and the flag ready. run()
// alternates a sweep with a timed wait; stop() sets m_stopping, wakes that wait and joins.
ExpirySweeper::ExpirySweeper(Store& store, Log& log, std::chrono::seconds interval)
    : m_store(store)
    , m_log(log)
    , m_interval(interval)
    , m_thread([this] { run(); })
{}

void ExpirySweeper::stop()
{
    {
        // Set under the mutex, or the wake could fall between the wait's check and its sleep and
        // be lost.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ExpirySweeper::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        // sweep() takes this mutex itself, and stop() needs it during a long sweep.
        lock.unlock();
        sweep();
        lock.lock();
        m_wake.wait_for(lock, m_interval, [this] { return m_stopping; });
    }
}

void ExpirySweeper::sweep()
{
    int total = 0;
    try {
        for (;;) {
            const int removed = m_store.removeExpired(std::int64_t(std::time(nullptr)), kBatch);
            total += removed;
            // A short batch means nothing is left: 1200 expired screenshots go as 500, 500 and
            // 200.
            if (removed < kBatch) {
                break;
            }
            std::lock_guard lock(m_mutex);
            if (m_stopping) {
                break;
            }
        }
    } catch (const std::exception& e) {
        // The database may be away for a moment; the next sweep tries again.
        m_log.write(std::string("cannot remove expired screenshots: ") + e.what());
    }
    if (total > 0) {
        m_log.write("removed " + std::to_string(total) + " expired screenshot" +
                    (total == 1 ? "" : "s"));
    }
}

} // namespace kerbo
