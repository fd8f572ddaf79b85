// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>

namespace kerbo {

// How many threads of each kind the service runs (server/concurrency.md tells what each does),
// and so how many database connections they can hold at once.
struct ThreadPlan
{
    // Each runs the connections of one io_context and never waits for the store.
    std::size_t connectionThreads = 2;
    // Session lookups, pages and the log-in throttle: the store's short reads and writes.
    std::size_t lookupThreads = 2;
    // Password hashes (ServerLimits::hashThreads).
    std::size_t hashThreads = 4;
    // Uploads' checks and writes; with the pictures in PostgreSQL each has a draft thread
    // beside it, holding the connection of the picture's transaction.
    std::size_t uploadThreads = 4;
    // Gallery thumbnails (ServerLimits::thumbnailThreads).
    std::size_t thumbnailThreads = 2;
    // The expiry sweep.
    static constexpr std::size_t kSweepThreads = 1;

    // Every thread that may hold a database connection, holding at most one each: with this
    // many connections a thread never waits for one while the database answers.
    std::size_t storeConnections() const
    {
        return lookupThreads + hashThreads + 2 * uploadThreads + thumbnailThreads + kSweepThreads;
    }

    static ThreadPlan forMachine(std::size_t hashThreads, std::size_t thumbnailThreads = 2)
    {
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        ThreadPlan plan;
        plan.connectionThreads = std::max<std::size_t>(2, cores);
        plan.lookupThreads = std::max<std::size_t>(2, cores);
        plan.hashThreads = hashThreads;
        plan.thumbnailThreads = thumbnailThreads;
        // They mostly wait for the disk and the database, and the more uploads commit
        // together, the fewer syncs.
        plan.uploadThreads = 2 * cores;
        return plan;
    }
};

} // namespace kerbo
