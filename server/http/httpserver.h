#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace kerbo {

class HttpSession;
class Log;
class Service;

struct ServerLimits
{
    std::size_t maxConnections = 512;
    // Request bodies held in memory at once, counted by their announced length: many slow
    // uploads together cannot exhaust memory, they are asked to try again instead.
    std::uint64_t maxBodyBytesInFlight = 512ull << 20;
    std::size_t headerBytes = 16u << 10;
    // From the connection's start or the previous reply until the whole header has arrived:
    // both the idle keep-alive wait and a client that sends its header slowly.
    std::chrono::seconds headerTimeout{30};
    std::chrono::seconds bodyTimeout{300};
    std::chrono::seconds writeTimeout{120};
};

// Accepts connections and hands each to an HttpSession; on stop it accepts no more, closes
// idle connections and reports when the requests in flight are done.
class HttpServer
{
public:
    // `acceptor` is already listening, so the real port is known before the service is made.
    // Connections are spread over `workers`, each run by one thread of its own: a connection's
    // work never hops between threads, which on a busy machine costs more than the work.
    HttpServer(boost::asio::io_context& ioc, std::vector<boost::asio::io_context*> workers,
               boost::asio::ip::tcp::acceptor acceptor, Service& service, Log& log,
               ServerLimits limits = {});

    // Binds and listens; throws boost::system::system_error when it cannot.
    static boost::asio::ip::tcp::acceptor listen(boost::asio::io_context& ioc,
                                                 const boost::asio::ip::tcp::endpoint& endpoint);
    void start();
    void stop(std::function<void()> onDrained);

    Service& service() { return m_service; }
    Log& log() { return m_log; }
    const ServerLimits& limits() const { return m_limits; }
    bool stopping() const { return m_stopping; }

    bool reserveBody(std::uint64_t bytes);
    void releaseBody(std::uint64_t bytes);

    void sessionStarted(const std::shared_ptr<HttpSession>& session);
    void sessionEnded(HttpSession* session);

private:
    void accept();

    boost::asio::io_context& m_ioc;
    std::vector<boost::asio::io_context*> m_workers;
    std::size_t m_nextWorker = 0;
    boost::asio::ip::tcp::acceptor m_acceptor;
    Service& m_service;
    Log& m_log;
    ServerLimits m_limits;
    std::atomic<bool> m_stopping{false};
    std::atomic<std::uint64_t> m_bodyBytes{0};
    std::mutex m_mutex;
    std::map<HttpSession*, std::weak_ptr<HttpSession>> m_sessions;
    std::function<void()> m_onDrained;
};

} // namespace kerbo
