// SPDX-License-Identifier: GPL-3.0-or-later
#include "servecommand.h"

#include "commandline.h"
#include "datalayout.h"
#include "httpserver.h"
#include "log.h"
#include "service.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace kerbo {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// How long the requests in flight may take to finish after a stop signal.
constexpr std::chrono::seconds kDrainLimit{30};

std::string urlOf(const tcp::endpoint& endpoint)
{
    const auto address = endpoint.address();
    const std::string host =
        address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
    return "http://" + host + ":" + std::to_string(endpoint.port());
}

// A numeric address is used as it stands, without a name lookup. Otherwise the name is resolved
// and only the first result is used. A failed lookup throws boost::system::system_error, which
// runServe reports as a failure to listen.
tcp::endpoint resolve(asio::io_context& ioc, const Invocation& inv)
{
    boost::system::error_code ec;
    const auto address = asio::ip::make_address(inv.listenHost, ec);
    if (!ec) {
        return {address, inv.listenPort};
    }
    tcp::resolver resolver(ioc);
    const auto results = resolver.resolve(inv.listenHost, std::to_string(inv.listenPort));
    return results.begin()->endpoint();
}

// Raises the soft limit of open files to the hard one; the soft limit now in force.
rlim_t raiseDescriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        // The limit could not be read, so the connections are planned for an assumed 1024
        // descriptors.
        return 1024;
    }
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        // `limit` changes only when the call succeeds, so the value returned is the one in force
        // even if raising it was refused.
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            limit = raised;
        }
    }
    return limit.rlim_cur;
}

// The connections the open-file limit leaves room for: each may need its socket and a file it
// sends, beside the descriptors of the store (database connections, picture files being
// written) and the program's own.
std::size_t connectionsWithin(rlim_t descriptors, const ThreadPlan& threads)
{
    constexpr std::size_t kOwnDescriptors = 64;
    // Two more descriptors for each upload thread come on top of the database connections.
    const std::size_t store = threads.storeConnections() + 2 * threads.uploadThreads;
    const std::size_t reserved = kOwnDescriptors + store;
    if (descriptors == RLIM_INFINITY) {
        return std::numeric_limits<std::size_t>::max();
    }
    // Each connection counts for two descriptors. With 4 lookup, 4 hash, 8 upload and 2 thumbnail
    // threads the store takes 27 + 16 = 43, so 107 are reserved and a limit of 1024 leaves (1024 -
    // 107) / 2 = 458 connections. The comparison comes before the subtraction because these types
    // are unsigned and would wrap; a limit too small still gives 1.
    return descriptors > reserved + 2 ? (descriptors - reserved) / 2 : 1;
}

} // namespace

// Start-up goes from the port to the folder lock, the service and then the server; a failure to
// listen or to open the data folder returns 1. After that this thread runs `ioc`, which carries
// the acceptor, the signals and the drain timer, while each worker context gets a thread of its
// own.
int runServe(const Invocation& inv, std::ostream& out, std::ostream& err)
{
    const ThreadPlan threads =
        ThreadPlan::forMachine(inv.limits.hashThreads, inv.limits.thumbnailThreads);
    asio::io_context ioc(1);
    std::vector<std::unique_ptr<asio::io_context>> workers;
    std::vector<asio::io_context*> workerPointers;
    using WorkGuard = asio::executor_work_guard<asio::io_context::executor_type>;
    // Without a guard, run() would return as soon as its context had nothing to do, and the thread
    // would be gone before the first connection came.
    std::vector<WorkGuard> keepRunning;
    for (std::size_t i = 0; i < threads.connectionThreads; ++i) {
        workers.push_back(std::make_unique<asio::io_context>(1));
        workerPointers.push_back(workers.back().get());
        keepRunning.push_back(asio::make_work_guard(*workers.back()));
    }
    Log log(out);

    ServerLimits limits = inv.limits;
    const rlim_t descriptors = raiseDescriptorLimit();
    // The open-file limit can only lower the configured maximum, never raise it. The limit per
    // address is lowered along with it so that it does not exceed the total.
    if (const std::size_t room = connectionsWithin(descriptors, threads);
        room < limits.maxConnections) {
        log.write("at most " + std::to_string(room) + " connections: the limit of open files is " +
                  std::to_string(descriptors));
        limits.maxConnections = room;
        limits.maxConnectionsPerAddress = std::min(limits.maxConnectionsPerAddress, room);
    }

    tcp::acceptor acceptor(ioc);
    tcp::endpoint bound;
    try {
        // Listening comes before the data folder is touched, so a port already in use ends the
        // start without creating or locking anything.
        acceptor = HttpServer::listen(ioc, resolve(ioc, inv));
        // Read back from the socket, not from `inv`: a host name has become an address by now, and
        // for port 0 the system picks the port.
        bound = acceptor.local_endpoint();
    } catch (const boost::system::system_error& e) {
        err << "kerbo-server: cannot listen on " << inv.listenHost << ":" << inv.listenPort << ": "
            << e.code().message() << '\n';
        return 1;
    }

    ServiceConfig config;
    config.dataDir = inv.dataDir;
    config.databaseUrl = inv.databaseUrl;
    config.picturesInData = inv.picturesInData;
    config.publicUrl = inv.publicUrl.empty() ? urlOf(bound) : inv.publicUrl;
    config.limits = limits;
    config.threads = threads;
    config.signup = inv.signup;
    std::unique_ptr<Service> service;
    std::unique_ptr<FolderLock> serving;
    try {
        // Held until the process ends: a migration waits for every server to stop.
        const DataLayout layout(inv.dataDir);
        layout.create();
        std::string lockError;
        // Taken before the Service is built on the folder, so that a running migration is noticed
        // first. The mode is Shared, whereas runMigrate asks for Alone. Both kinds of refusal are
        // thrown to reach the one error message below.
        serving = FolderLock::take(layout, FolderLock::Mode::Shared, lockError);
        if (!serving) {
            throw std::runtime_error(lockError.empty() ? "a migration is copying it"
                                                       : "cannot lock it: " + lockError);
        }
        service = std::make_unique<Service>(config, log);
    } catch (const std::exception& e) {
        err << "kerbo-server: cannot open the data folder " << inv.dataDir << ": " << e.what()
            << '\n';
        return 1;
    }
    if (service->removedLeftovers() > 0) {
        log.write("removed " + std::to_string(service->removedLeftovers()) +
                  " unfinished picture file(s)");
    }

    HttpServer server(ioc, workerPointers, std::move(acceptor), *service, log, config.limits);
    std::vector<asio::ip::address> proxies;
    for (const std::string& proxy : inv.trustedProxies) {
        proxies.push_back(asio::ip::make_address(proxy));
    }
    server.setProxyTrust(ProxyTrust(std::move(proxies)));
    server.start();
    log.write("kerbo-server listening on " + urlOf(bound) + " (screenshot addresses start with " +
              config.publicUrl + ", data in " + inv.dataDir + ")");

    asio::signal_set signals(ioc, SIGINT, SIGTERM);
    asio::steady_timer deadline(ioc);
    // The handler runs as ordinary code inside ioc.run(), not in signal context, so it may log and
    // take locks. The wait is armed once: a second signal is absorbed by the set and does not
    // shorten the drain.
    signals.async_wait([&](boost::system::error_code ec, int signal) {
        if (ec) {
            return;
        }
        log.write("signal " + std::to_string(signal) + ": finishing the requests in flight");
        server.stop([&] {
            log.write("stopped");
            ioc.stop();
        });
        deadline.expires_after(kDrainLimit);
        // Whichever comes first ends ioc.run(): the callback given to stop, or this timer after 30
        // seconds. A timer error means that the wait was cancelled, not that the time is up.
        deadline.async_wait([&](boost::system::error_code timerError) {
            if (!timerError) {
                log.write("requests still running after the time limit; stopping anyway");
                ioc.stop();
            }
        });
    });

    std::vector<std::thread> pool;
    for (auto& worker : workers) {
        // The reference to the vector's element stays valid because `workers` is not changed until
        // all these threads are joined.
        pool.emplace_back([&worker, &log] {
            // A failure inside one connection's handler (out of memory, say) ends that
            // connection, not the service.
            for (;;) {
                try {
                    // With the guard in place, run() returns normally only once the context is
                    // stopped. After an exception it may be called again without a restart, and
                    // the other connections of this context carry on.
                    worker->run();
                    return;
                } catch (const std::exception& e) {
                    log.write(std::string("error in a connection: ") + e.what());
                }
            }
        });
    }
    ioc.run();
    // Reached once `ioc` has stopped. stopWork is called while the worker threads still run; after
    // it their contexts are stopped explicitly, since the guards would otherwise keep run() from
    // returning.
    service->stopWork();
    for (auto& worker : workers) {
        worker->stop();
    }
    // The contexts may be destroyed only when no thread is inside run() any more.
    for (auto& t : pool) {
        t.join();
    }
    // Connections still open after the time limit end here, while the server they report to
    // still exists.
    keepRunning.clear();
    // The guards have gone first, because each refers to one of these contexts. Destroying a
    // context also destroys the handlers still queued in it.
    workers.clear();
    return 0;
}

} // namespace kerbo
