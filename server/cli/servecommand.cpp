#include "servecommand.h"

#include "commandline.h"
#include "httpserver.h"
#include "log.h"
#include "service.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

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

} // namespace

int runServe(const Invocation& inv, std::ostream& out, std::ostream& err)
{
    const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    asio::io_context ioc(1);
    std::vector<std::unique_ptr<asio::io_context>> workers;
    std::vector<asio::io_context*> workerPointers;
    using WorkGuard = asio::executor_work_guard<asio::io_context::executor_type>;
    std::vector<WorkGuard> keepRunning;
    for (unsigned i = 0; i < threads; ++i) {
        workers.push_back(std::make_unique<asio::io_context>(1));
        workerPointers.push_back(workers.back().get());
        keepRunning.push_back(asio::make_work_guard(*workers.back()));
    }
    Log log(out);

    tcp::acceptor acceptor(ioc);
    tcp::endpoint bound;
    try {
        acceptor = HttpServer::listen(ioc, resolve(ioc, inv));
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
    config.limits = inv.limits;
    config.signup = inv.signup;
    std::unique_ptr<Service> service;
    try {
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
    server.start();
    log.write("kerbo-server listening on " + urlOf(bound) + " (screenshot addresses start with " +
              config.publicUrl + ", data in " + inv.dataDir + ")");

    asio::signal_set signals(ioc, SIGINT, SIGTERM);
    asio::steady_timer deadline(ioc);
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
        deadline.async_wait([&](boost::system::error_code timerError) {
            if (!timerError) {
                log.write("requests still running after the time limit; stopping anyway");
                ioc.stop();
            }
        });
    });

    std::vector<std::thread> pool;
    for (auto& worker : workers) {
        pool.emplace_back([&worker, &log] {
            // A failure inside one connection's handler (out of memory, say) ends that
            // connection, not the service.
            for (;;) {
                try {
                    worker->run();
                    return;
                } catch (const std::exception& e) {
                    log.write(std::string("error in a connection: ") + e.what());
                }
            }
        });
    }
    ioc.run();
    service->stopWork();
    for (auto& worker : workers) {
        worker->stop();
    }
    for (auto& t : pool) {
        t.join();
    }
    // Connections still open after the time limit end here, while the server they report to
    // still exists.
    keepRunning.clear();
    workers.clear();
    return 0;
}

} // namespace kerbo
