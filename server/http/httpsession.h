// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"
#include "requestreader.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace kerbo {

class HttpServer;

// One client connection: reads requests under size and time limits, hands each body to the
// service's reader as it arrives (counting what the reader holds against the body budget) and
// writes the replies, keeping the connection open between requests when asked to.
class HttpSession : public std::enable_shared_from_this<HttpSession>
{
public:
    using Clock = std::chrono::steady_clock;

    HttpSession(boost::asio::ip::tcp::socket&& socket, HttpServer& server, std::string peer);
    ~HttpSession();

    void run();
    // Closes a connection the server does not take.
    void refuse();
    // Ends the connection unless a request is being handled; that one finishes first.
    void closeIfIdle();

    // How long the connection has made no progress worth its place, as the server sees it
    // from another thread: waiting for a header, receiving a body below the minimum rate, or
    // writing a reply the client does not take. Zero while its request is being handled, or
    // its body arrives at a good pace.
    Clock::duration stalled(Clock::time_point now) const;
    // Closes the connection to make room for a new one; false when it was chosen before.
    bool evict();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::buffer_body>;
    enum class Phase { Header, Body, Handling, Writing };
    void enter(Phase phase);

    void readHeader();
    void onHeader(boost::beast::error_code ec);
    // Rewrites a request line of HTTP/1.2 to 1.9 in the buffer as HTTP/1.1; false for any
    // other version.
    bool readAsHttp11();
    std::optional<HttpResponse> refuseHeader() const;
    HttpRequest requestHead() const;
    void startBody();
    void readBody();
    void onBodyPiece(boost::beast::error_code ec);
    void finishBody();
    bool reserveFor(std::uint64_t incoming);
    Clock::time_point bodyDeadline();
    void reply(HttpResponse response, bool keepAlive, bool bodyUnread);
    void onWritten(boost::beast::error_code ec, bool keepAlive, bool bodyUnread);
    // A reply whose body comes piece by piece from a BodySource.
    void sendPieces(HttpResponse response, bool keepAlive);
    void fetchPiece();
    void writePiece(std::optional<std::string> piece);
    void drain();
    void close();
    void releaseBody();
    char* piece();
    // A refusal's line is summed up with others of its kind when they come in a flood.
    void logRequest(int status, std::uint64_t bytes, const std::string& note, bool refusal);

    HttpServer& m_server;
    boost::beast::tcp_stream m_stream;
    boost::beast::flat_buffer m_buffer;
    std::optional<Parser> m_parser;
    std::unique_ptr<RequestReader> m_reader;
    std::shared_ptr<void> m_pending; // the message being written
    std::string m_peer;
    // The client of the last request: the peer, or the client a trusted proxy forwards.
    std::string m_client;
    // What this connection counts for in the per-address cap: the client's addressKey().
    std::string m_countedAddress;
    std::string m_method;
    std::string m_path;
    bool m_keepAlive = false;
    Clock::time_point m_started;
    Clock::time_point m_bodyStarted;
    std::uint64_t m_bodyReceived = 0;
    bool m_tooSlow = false; // the armed deadline is the minimum rate's, not the body timeout
    bool m_busy = false;
    std::uint64_t m_reservedBody = 0;
    bool m_reservedAuthenticated = false;
    std::unique_ptr<char[]> m_piece;
    // What stalled() reads from the server's thread.
    std::atomic<Phase> m_phase{Phase::Header};
    std::atomic<Clock::rep> m_phaseSince{Clock::now().time_since_epoch().count()};
    std::atomic<std::uint64_t> m_bodyProgress{0};
    std::atomic<bool> m_evicted{false};
    struct Streamed;
    std::shared_ptr<Streamed> m_streamed;
};

} // namespace kerbo
