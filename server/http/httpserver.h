// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bodybudget.h"
#include "clientaddress.h"
#include "serverlimits.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace kerbo {

class HttpSession;
class Log;
class Service;

// Accepts connections and hands each to an HttpSession; on stop it accepts no more, closes
// idle connections and reports when the requests in flight are done.
class HttpServer
{
public:
    // `acceptor` is already listening, so the real port is known before the service is made;
    // it runs on `ioc`'s one thread. Connections are spread over `workers`, each run by one
    // thread of its own: a connection's work never hops between threads (which on a busy
    // machine costs more than the work), and needs no strand.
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

    BodyBudget& bodyBudget() { return m_bodyBudget; }
    const ProxyTrust& proxyTrust() const { return m_proxyTrust; }
    void setProxyTrust(ProxyTrust trust) { m_proxyTrust = std::move(trust); }
    // The memory of reply pieces read from the store (every share is "authenticated").
    BodyBudget& replyBudget() { return m_replyBudget; }

    // A connection from a trusted proxy turned out to carry the requests of `to` (an
    // addressKey()): it counts as one of that client's connections from now on. False, and nothing
    // changed, when `to` already has as many as it may.
    bool moveConnection(const std::string& from, const std::string& to);
    void sessionEnded(HttpSession* session, const std::string& address, bool evicted);

private:
    void accept();
    // After a failed accept (out of descriptors, say): logged once, tried again a little later
    // instead of at once in a loop.
    void acceptFailed(const boost::system::error_code& ec);
    // Registers a new connection from `address` (an addressKey()); false when a cap is
    // reached. When all connections are taken, the one that has been stalled longest makes
    // room, so a client that sends its request at a normal pace is always served.
    bool admit(const std::shared_ptr<HttpSession>& session, const std::string& address);
    // `held` keeps the sessions it looked at.
    bool evictStalest(std::vector<std::shared_ptr<HttpSession>>& held);
    // Counts a connection from `address` in or out of its address's and network's counts.
    void count(const std::string& address, bool in);

    boost::asio::io_context& m_ioc;
    std::vector<boost::asio::io_context*> m_workers;
    std::size_t m_nextWorker = 0;
    boost::asio::ip::tcp::acceptor m_acceptor;
    boost::asio::steady_timer m_acceptRetry;
    bool m_acceptFailing = false;
    Service& m_service;
    Log& m_log;
    ServerLimits m_limits;
    std::atomic<bool> m_stopping{false};
    BodyBudget m_bodyBudget;
    ProxyTrust m_proxyTrust;
    BodyBudget m_replyBudget;
    std::mutex m_mutex;
    std::map<HttpSession*, std::weak_ptr<HttpSession>> m_sessions;
    std::unordered_map<std::string, std::size_t> m_perAddress;
    std::unordered_map<std::string, std::size_t> m_perNetwork;
    // Connections closed to make room that have not ended yet.
    std::size_t m_evicting = 0;
    std::function<void()> m_onDrained;
};

} // namespace kerbo
