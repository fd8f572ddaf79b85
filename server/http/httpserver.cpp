#include "httpserver.h"

#include "httpsession.h"
#include "log.h"

#include <boost/asio/strand.hpp>

namespace kerbo {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

HttpServer::HttpServer(asio::io_context& ioc, std::vector<asio::io_context*> workers,
                       tcp::acceptor acceptor, Service& service, Log& log, ServerLimits limits)
    : m_ioc(ioc)
    , m_workers(workers.empty() ? std::vector<asio::io_context*>{&ioc} : std::move(workers))
    , m_acceptor(std::move(acceptor))
    , m_service(service)
    , m_log(log)
    , m_limits(limits)
{}

tcp::acceptor HttpServer::listen(asio::io_context& ioc, const tcp::endpoint& endpoint)
{
    tcp::acceptor acceptor(asio::make_strand(ioc));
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
    m_acceptor.async_accept(
        asio::make_strand(worker), [this](boost::system::error_code ec, tcp::socket socket) {
            if (ec == asio::error::operation_aborted || !m_acceptor.is_open()) {
                return;
            }
            if (!ec) {
                std::size_t count = 0;
                {
                    std::lock_guard lock(m_mutex);
                    count = m_sessions.size();
                }
                if (count >= m_limits.maxConnections) {
                    // Over the cap the connection is refused at once rather than queued, so a flood
                    // of idle clients cannot starve the ones already served.
                    boost::system::error_code ignored;
                    socket.close(ignored);
                } else {
                    auto session = std::make_shared<HttpSession>(std::move(socket), *this);
                    sessionStarted(session);
                    session->run();
                }
            }
            accept();
        });
}

void HttpServer::stop(std::function<void()> onDrained)
{
    m_stopping = true;
    asio::dispatch(m_acceptor.get_executor(), [this] {
        boost::system::error_code ignored;
        m_acceptor.close(ignored);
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

bool HttpServer::reserveBody(std::uint64_t bytes)
{
    std::uint64_t current = m_bodyBytes.load();
    do {
        if (current + bytes > m_limits.maxBodyBytesInFlight) {
            return false;
        }
    } while (!m_bodyBytes.compare_exchange_weak(current, current + bytes));
    return true;
}

void HttpServer::releaseBody(std::uint64_t bytes)
{
    m_bodyBytes -= bytes;
}

void HttpServer::sessionStarted(const std::shared_ptr<HttpSession>& session)
{
    std::lock_guard lock(m_mutex);
    m_sessions.emplace(session.get(), session);
}

void HttpServer::sessionEnded(HttpSession* session)
{
    std::lock_guard lock(m_mutex);
    m_sessions.erase(session);
    if (m_sessions.empty() && m_onDrained) {
        asio::post(m_ioc, m_onDrained);
        m_onDrained = nullptr;
    }
}

} // namespace kerbo
