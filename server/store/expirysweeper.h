// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kerbo {

class Log;
class Store;

// Removes expired screenshots (rows, pictures, thumbnails) on a thread of its own: at start,
// so what expired while the service was down goes at once, and then every `interval`. The
// pages stop serving a screenshot the moment it expires; this only frees its data.
class ExpirySweeper
{
public:
    // Screenshots removed in one go; the sweep goes on until none is left.
    static constexpr int kBatch = 500;

    ExpirySweeper(Store& store, Log& log, std::chrono::seconds interval);
    ~ExpirySweeper() { stop(); }
    ExpirySweeper(const ExpirySweeper&) = delete;
    ExpirySweeper& operator=(const ExpirySweeper&) = delete;

    void stop();

private:
    void run();
    void sweep();

    Store& m_store;
    Log& m_log;
    std::chrono::seconds m_interval;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace kerbo
