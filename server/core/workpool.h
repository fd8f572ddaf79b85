// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kerbo {

// Threads of their own for work that would hold a connection's thread: password hashes (tens
// of MiB and a good part of a second each) and the uploads' checks and writes, which wait on
// the disk and the database. The threads that serve connections never wait for one, and what
// waits is bounded, so a flood is turned away at once instead of queueing up.
class WorkPool
{
public:
    // `report` hears what a job threw (its request is answered by its responder's fallback).
    WorkPool(std::size_t threads, std::size_t maxQueued,
             std::function<void(const std::string&)> report = {});
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    // Runs `job` on one of the pool's threads; false, and nothing runs, when every thread is
    // busy and `maxQueued` jobs already wait, or when the pool has stopped.
    bool post(std::function<void()> job);
    // Runs what is queued, then ends the threads; later posts are refused.
    void stop();

private:
    void work();

    const std::size_t m_maxQueued;
    const std::function<void(const std::string&)> m_report;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    std::size_t m_running = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace kerbo
