// SPDX-License-Identifier: GPL-3.0-or-later
#include "workpool.h"

#include <algorithm>

namespace kerbo {

// Runs posted jobs on a fixed set of threads with a bounded backlog. post() queues a job and wakes
// one thread; each thread loops in work() until stop() has been called and the queue is empty. The
// mutex guards the queue, m_running and m_stopping, and is not held while a job runs.
WorkPool::WorkPool(std::size_t threads, std::size_t maxQueued,
                   std::function<void(const std::string&)> report)
    : m_maxQueued(maxQueued)
    , m_report(std::move(report))
{
    for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i) {
        m_threads.emplace_back([this] { work(); });
    }
}

WorkPool::~WorkPool()
{
    stop();
}

bool WorkPool::post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        // Running and queued jobs count together, so one that an idle thread has yet to pick up
        // takes no waiting place. With 2 threads and maxQueued 3, the sixth unfinished job is
        // refused.
        if (m_stopping || m_queue.size() + m_running >= m_threads.size() + m_maxQueued) {
            return false;
        }
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
    return true;
}

void WorkPool::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        // Lets the destructor call stop() again after an explicit stop.
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void WorkPool::work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty()) {
                return;
            }
            job = std::move(m_queue.front());
            m_queue.pop_front();
            ++m_running;
        }
        // A job answers its request itself; one that throws answers through its responder's
        // fallback when the job is dropped here.
        try {
            job();
        } catch (const std::exception& e) {
            if (m_report) {
                m_report(e.what());
            }
        } catch (...) {
            if (m_report) {
                m_report("unknown failure");
            }
        }
        // Destroys the job and what it captured outside the lock, before the thread counts as
        // free.
        job = nullptr;
        std::lock_guard lock(m_mutex);
        --m_running;
    }
}

} // namespace kerbo
