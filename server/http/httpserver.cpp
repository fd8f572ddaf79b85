// SPDX-License-Identifier: GPL-3.0-or-later
#include "httpserver.h"

#include "httpsession.h"
#include "log.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

namespace kerbo {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

HttpServer::HttpServer(asio::io_context& ioc, std::vector<asio::io_context*> workers,
                       tcp::acceptor acceptor, Service& service, Log& log, ServerLimits limits)
    : m_ioc(ioc)
    , m_workers(workers.empty() ? std::vector<asio::io_context*>{&ioc} : std::move(workers))
    , m_acceptor(std::move(acceptor))
    , m_acceptRetry(ioc)
    , m_service(service)
    , m_log(log)
    , m_limits(limits)
    , m_bodyBudget(limits.maxBodyBytesInFlight, limits.maxUnauthenticatedBodyBytes)
    , m_replyBudget(limits.maxReplyBytesInFlight, limits.maxReplyBytesInFlight)
{}

tcp::acceptor HttpServer::listen(asio::io_context& ioc, const tcp::endpoint& endpoint)
{
    tcp::acceptor acceptor(ioc);
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(asio::socket_base::max_listen_connections);
    return acceptor;
}

void HttpServer::start()
{
    asio::dispatch(m_acceptor.get_executor(), [this] { accept(); });
}

void HttpServer::accept()
{
    asio::io_context& worker = *m_workers[m_nextWorker++ % m_workers.size()];
    m_acceptor.async_accept(worker, [this](boost::system::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !m_acceptor.is_open()) {
            return;
        }
        if (ec) {
            acceptFailed(ec);
            return;
        }
        if (m_acceptFailing) {
            m_acceptFailing = false;
            m_log.write("accepting connections again");
        }
        {
            boost::system::error_code endpointError;
            const auto remote = socket.remote_endpoint(endpointError);
            const std::string address = endpointError ? "unknown" : remote.address().to_string();
            auto session = std::make_shared<HttpSession>(std::move(socket), *this, address);
            if (admit(session, addressKey(address))) {
                session->run();
            } else {
                // Over a cap the connection is refused at once rather than queued, so a
                // flood of idle clients cannot starve the ones already served.
                session->refuse();
            }
        }
        accept();
    });
}

void HttpServer::acceptFailed(const boost::system::error_code& ec)
{
    if (!m_acceptFailing) {
        m_acceptFailing = true;
        m_log.write("cannot accept connections: " + ec.message() + "; trying again");
    }
    m_acceptRetry.expires_after(std::chrono::milliseconds(100));
    m_acceptRetry.async_wait([this](boost::system::error_code timerError) {
        if (!timerError && m_acceptor.is_open()) {
            accept();
        }
    });
}

void HttpServer::stop(std::function<void()> onDrained)
{
    m_stopping = true;
    asio::dispatch(m_acceptor.get_executor(), [this] {
        boost::system::error_code ignored;
        m_acceptor.close(ignored);
        m_acceptRetry.cancel();
    });
    std::vector<std::shared_ptr<HttpSession>> sessions;
    {
        std::lock_guard lock(m_mutex);
        m_onDrained = std::move(onDrained);
        for (auto& [key, weak] : m_sessions) {
            if (auto session = weak.lock()) {
                sessions.push_back(std::move(session));
            }
        }
        if (m_sessions.empty()) {
            asio::post(m_ioc, m_onDrained);
            m_onDrained = nullptr;
        }
    }
    for (auto& session : sessions) {
        session->closeIfIdle();
    }
}

bool HttpServer::admit(const std::shared_ptr<HttpSession>& session, const std::string& address)
{
    std::lock_guard lock(m_mutex);
    std::size_t& fromAddress = m_perAddress[address];
    if (m_sessions.size() >= m_limits.maxConnections ||
        fromAddress >= m_limits.maxConnectionsPerAddress) {
        if (fromAddress == 0) {
            m_perAddress.erase(address);
        }
        return false;
    }
    ++fromAddress;
    m_sessions.emplace(session.get(), session);
    return true;
}

bool HttpServer::moveConnection(const std::string& from, const std::string& to)
{
    std::lock_guard lock(m_mutex);
    std::size_t& toCount = m_perAddress[to];
    if (toCount >= m_limits.maxConnectionsPerAddress) {
        if (toCount == 0) {
            m_perAddress.erase(to);
        }
        return false;
    }
    ++toCount;
    if (const auto it = m_perAddress.find(from); it != m_perAddress.end() && --it->second == 0) {
        m_perAddress.erase(it);
    }
    return true;
}

void HttpServer::sessionEnded(HttpSession* session, const std::string& address)
{
    std::lock_guard lock(m_mutex);
    if (m_sessions.erase(session) == 0) {
        return; // refused at the door, never counted
    }
    if (const auto it = m_perAddress.find(address); it != m_perAddress.end() && --it->second == 0) {
        m_perAddress.erase(it);
    }
    if (m_sessions.empty() && m_onDrained) {
        asio::post(m_ioc, m_onDrained);
        m_onDrained = nullptr;
    }
}

} // namespace kerbo
