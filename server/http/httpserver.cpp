// SPDX-License-Identifier: GPL-3.0-or-later
#include "httpserver.h"

#include "httpsession.h"
#include "log.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

namespace kerbo {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Runs the accept loop and keeps the table of live connections with their counts per address and
// network. Each accepted socket is tied to the next worker and wrapped in a session, which admit()
// either lets run or has refused before the next accept begins. The table, the counts, m_evicting
// and m_onDrained are used only under m_mutex, while the acceptor is started and closed on its own
// executor. After stop(), the drain callback is posted once the table is empty.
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
    // Has to be set before bind(), so that a restarted server can take the port while old
    // connections still linger on it.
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
    // Workers take turns: with three of them, accepts go to 0, 1, 2 and then 0 again.
    asio::io_context& worker = *m_workers[m_nextWorker++ % m_workers.size()];
    m_acceptor.async_accept(worker, [this](boost::system::error_code ec, tcp::socket socket) {
        // The second test catches an accept that had already completed when stop() closed the
        // acceptor; returning without a new accept() ends the loop.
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
            // Fails if the client has already gone. Such connections all share the key "unknown"
            // and its cap.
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
        // When stop() cancels the timer it arrives here with an error, and an expiry that was
        // already queued finds the acceptor closed, so neither restarts the loop.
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
    // Collected under the lock but closed after it, because a session that ends calls for the same
    // mutex, which cannot be locked twice by one thread.
    std::vector<std::shared_ptr<HttpSession>> sessions;
    {
        std::lock_guard lock(m_mutex);
        m_onDrained = std::move(onDrained);
        for (auto& [key, weak] : m_sessions) {
            if (auto session = weak.lock()) {
                sessions.push_back(std::move(session));
            }
        }
        // With no session left, no sessionEnded() would come to post the callback. Clearing it
        // afterwards keeps it from being posted twice.
        if (m_sessions.empty()) {
            asio::post(m_ioc, m_onDrained);
            m_onDrained = nullptr;
        }
    }
    for (auto& session : sessions) {
        session->closeIfIdle();
    }
}

namespace {

// A connection this long without progress may be closed for a new one when all are taken;
// a request sent at a normal pace never stalls this long.
constexpr std::chrono::seconds kStallBeforeEviction{2};

} // namespace

// The caller holds m_mutex. An entry that falls to zero is erased, so the maps do not grow with
// every address ever seen.
void HttpServer::count(const std::string& address, bool in)
{
    for (auto* counts : {&m_perAddress, &m_perNetwork}) {
        const std::string key = counts == &m_perAddress ? address : networkKey(address);
        if (in) {
            ++(*counts)[key];
        } else if (const auto it = counts->find(key); it != counts->end() && --it->second == 0) {
            counts->erase(it);
        }
    }
}

bool HttpServer::evictStalest(std::vector<std::shared_ptr<HttpSession>>& held)
{
    const auto now = HttpSession::Clock::now();
    HttpSession* stalest = nullptr;
    HttpSession::Clock::duration longest = kStallBeforeEviction;
    for (auto& [key, weak] : m_sessions) {
        if (auto session = weak.lock()) {
            // The bar starts at two seconds and rises with each find: stalls of 1, 3 and 5 seconds
            // pick the last, and if none reaches two seconds nobody is evicted.
            if (const auto stalled = session->stalled(now); stalled >= longest) {
                longest = stalled;
                // The plain pointer stays valid because held keeps an owner of the session.
                stalest = session.get();
            }
            held.push_back(std::move(session));
        }
    }
    if (!stalest || !stalest->evict()) {
        return false;
    }
    // The evicted session stays in the table until sessionEnded(), so it is counted here to be
    // left out of the total meanwhile.
    ++m_evicting;
    return true;
}

bool HttpServer::admit(const std::shared_ptr<HttpSession>& session, const std::string& address)
{
    // Sessions looked at under the lock are let go after it: the last owner of one ends it,
    // and its end takes the lock.
    std::vector<std::shared_ptr<HttpSession>> held;
    std::lock_guard lock(m_mutex);
    const auto countOf = [](const auto& counts, const std::string& key) {
        const auto it = counts.find(key);
        return it == counts.end() ? std::size_t(0) : it->second;
    };
    if (countOf(m_perAddress, address) >= m_limits.maxConnectionsPerAddress ||
        countOf(m_perNetwork, networkKey(address)) >= m_limits.maxConnectionsPerNetwork) {
        return false;
    }
    // With a cap of 100, 100 entries and one of them being evicted, 99 count, and the newcomer
    // gets in without another eviction.
    if (m_sessions.size() - m_evicting >= m_limits.maxConnections && !evictStalest(held)) {
        return false;
    }
    count(address, true);
    // The table holds only a weak pointer, so being listed does not keep a session alive.
    m_sessions.emplace(session.get(), session);
    return true;
}

bool HttpServer::moveConnection(const std::string& from, const std::string& to)
{
    // The check and both counts happen under one lock, so two connections moving to the same
    // client cannot both take its last place.
    std::lock_guard lock(m_mutex);
    const auto it = m_perAddress.find(to);
    if (it != m_perAddress.end() && it->second >= m_limits.maxConnectionsPerAddress) {
        return false;
    }
    count(to, true);
    count(from, false);
    return true;
}

// The address must be the one the connection is counted under now, which after a successful
// moveConnection() is the new one. The evicted flag must match what evict() reported, or
// m_evicting drifts and the cap with it.
void HttpServer::sessionEnded(HttpSession* session, const std::string& address, bool evicted)
{
    std::lock_guard lock(m_mutex);
    if (m_sessions.erase(session) == 0) {
        return; // refused at the door, never counted
    }
    if (evicted) {
        --m_evicting;
    }
    count(address, false);
    // The callback is set only by stop(), so an empty table while the server is running posts
    // nothing.
    if (m_sessions.empty() && m_onDrained) {
        asio::post(m_ioc, m_onDrained);
        m_onDrained = nullptr;
    }
}

} // namespace kerbo
