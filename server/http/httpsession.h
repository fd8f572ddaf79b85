#pragma once

#include "httptypes.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <memory>
#include <optional>

namespace kerbo {

class HttpServer;

// One client connection: reads requests under size and time limits, lets the service answer
// them and writes the replies, keeping the connection open between requests when asked to.
class HttpSession : public std::enable_shared_from_this<HttpSession>
{
public:
    HttpSession(boost::asio::ip::tcp::socket&& socket, HttpServer& server);
    ~HttpSession();

    void run();
    // Ends the connection unless a request is being handled; that one finishes first.
    void closeIfIdle();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    void readHeader();
    void onHeader(boost::beast::error_code ec);
    void readBody();
    void onBody(boost::beast::error_code ec);
    void dispatch();
    void reply(HttpResponse response, bool keepAlive, bool bodyUnread);
    void onWritten(boost::beast::error_code ec, bool keepAlive, bool bodyUnread);
    void drain();
    void close();
    void releaseBody();
    void logRequest(int status, std::uint64_t bytes, const std::string& note);

    HttpServer& m_server;
    boost::beast::tcp_stream m_stream;
    boost::beast::flat_buffer m_buffer;
    std::optional<Parser> m_parser;
    std::shared_ptr<void> m_pending; // the message being written
    std::string m_peer;
    std::string m_method;
    std::string m_path;
    std::chrono::steady_clock::time_point m_started;
    bool m_busy = false;
    std::uint64_t m_reservedBody = 0;
    char m_drain[16384];
};

} // namespace kerbo
