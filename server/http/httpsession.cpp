// SPDX-License-Identifier: GPL-3.0-or-later
#include "httpsession.h"

#include "clientaddress.h"
#include "httpserver.h"
#include "log.h"
#include "service.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>

#include <cstdio>
#include <ctime>
#include <limits>

namespace kerbo {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// The Date header's form: "Sun, 06 Nov 1994 08:49:37 GMT".
std::string httpDate()
{
    // gmtime_r fills tm_wday from 0 for Sunday and tm_mon from 0 for January, so both index these
    // tables directly. The names are fixed here because the header is always in English, whatever
    // the locale.
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[utc.tm_wday],
                  utc.tm_mday, kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return text;
}

// A request target in absolute form ("http://host/path?query", which HTTP/1.1 servers must
// take) as the origin form the routes know ("/path?query").
beast::string_view originForm(beast::string_view target)
{
    const std::size_t scheme = target.find("://");
    if (target.empty() || target.front() == '/' || scheme == beast::string_view::npos) {
        return target;
    }
    const beast::string_view name = target.substr(0, scheme);
    if (!beast::iequals(name, "http") && !beast::iequals(name, "https")) {
        return target;
    }
    const std::size_t path = target.find_first_of("/?", scheme + 3);
    if (path == beast::string_view::npos) {
        return "/";
    }
    return target[path] == '?' ? beast::string_view("/") : target.substr(path);
}

template <typename Body>
void applyHeaders(http::response<Body>& message, const HttpResponse& response, bool keepAlive)
{
    message.set(http::field::server, "kerbo-server");
    message.set(http::field::date, httpDate());
    message.set(http::field::content_type, response.contentType);
    // These come after the general fields and set() replaces, so a reply's own header wins over a
    // field of the same name set above.
    for (const auto& [name, value] : response.headers) {
        message.set(name, value);
    }
    message.keep_alive(keepAlive);
}

bool isRefusal(const HttpResponse& response)
{
    // This only chooses how the log line is written: a status of 400 or more counts as a refusal
    // even when the handler did not mark it as one.
    return response.refusal || response.status >= 400;
}

bool iequals(beast::string_view a, beast::string_view b)
{
    return beast::iequals(a, b);
}

// The most a single read takes from the socket, and so the most a body grows by at a time.
constexpr std::size_t kPieceBytes = 64u << 10;

// What a reply sent in pieces holds at most: one piece of the store's (1 MiB), and its copy
// while it is fetched.
constexpr std::uint64_t kReplyPieceBytes = 2u << 20;

} // namespace

// All that a reply in pieces needs between its asynchronous writes. The serializer refers to the
// message and the message body points into the piece, so the three stay together behind one shared
// pointer, and the serializer is declared after the message to be destroyed before it.
struct HttpSession::Streamed
{
    explicit Streamed(HttpServer& server)
        : server(server)
    {}
    ~Streamed()
    {
        // sendPieces() creates the object before it asks for the reservation, so a refused one
        // passes here with nothing to give back.
        if (reserved) {
            server.replyBudget().release(kReplyPieceBytes, true);
        }
    }

    HttpServer& server;
    bool reserved = false;
    std::shared_ptr<BodySource> source;
    http::response<http::buffer_body> message;
    std::optional<http::response_serializer<http::buffer_body>> serializer;
    std::string piece;
    bool keepAlive = false;
};

// Members are initialised in the order the class declares them. m_peer comes before m_client and
// m_countedAddress there, which are both made from it; the peer parameter itself has been moved
// from by then.
HttpSession::HttpSession(asio::ip::tcp::socket&& socket, HttpServer& server, std::string peer)
    : m_server(server)
    , m_stream(std::move(socket))
    , m_peer(std::move(peer))
    , m_client(m_peer)
    , m_countedAddress(addressKey(m_peer))
{
    // Reads are as large as the buffer's free room: without room, a body arrives in 512-byte
    // pieces and a large upload costs thousands of system calls.
    m_buffer.reserve(kPieceBytes);
}

HttpSession::~HttpSession()
{
    // A connection that ends in the middle of a body never reaches reply(), so its reservation is
    // returned here. After a reply the count is already zero.
    releaseBody();
    m_server.sessionEnded(this, m_countedAddress, m_evicted);
}

void HttpSession::run()
{
    // Each pending handler holds a shared pointer to the session, and that is what keeps it alive:
    // once a handler returns without starting another operation, the session is destroyed. The
    // session must therefore be owned by a shared_ptr before run() is called.
    asio::dispatch(m_stream.get_executor(), [self = shared_from_this()] { self->readHeader(); });
}

void HttpSession::refuse()
{
    close();
}

void HttpSession::closeIfIdle()
{
    // m_busy is a plain bool that belongs to the connection's executor, so the test is posted
    // there. A header received only in part still counts as idle, because m_busy is set in
    // onHeader().
    asio::post(m_stream.get_executor(), [self = shared_from_this()] {
        if (!self->m_busy) {
            self->close();
        }
    });
}

void HttpSession::enter(Phase phase)
{
    m_phase = phase;
    // The time is kept as a raw tick count so that it fits an atomic; stalled() builds the time
    // point again from it.
    m_phaseSince = Clock::now().time_since_epoch().count();
}

HttpSession::Clock::duration HttpSession::stalled(Clock::time_point now) const
{
    // The phase is read once, so that both tests below judge the same value even if the connection
    // moves on meanwhile.
    const Phase phase = m_phase;
    const Clock::duration since = now - Clock::time_point(Clock::duration(m_phaseSince.load()));
    if (phase == Phase::Handling) {
        return {};
    }
    // The rate is the average since the body began, as the phase is entered once per body. With a
    // minimum of 1000 bytes a second and 10 seconds gone, 10000 bytes count as progress and 9999
    // give a stall of 10 seconds. A minimum of 0 turns the test off.
    if (phase == Phase::Body) {
        const std::uint64_t rate = m_server.limits().minBodyBytesPerSecond;
        const auto seconds = std::chrono::duration<double>(since).count();
        if (rate == 0 || double(m_bodyProgress) >= double(rate) * seconds) {
            return {};
        }
    }
    return since;
}

bool HttpSession::evict()
{
    // The exchange lets one caller win, so a connection is not chosen twice to make room. The
    // destructor passes the flag on to sessionEnded().
    if (m_evicted.exchange(true)) {
        return false;
    }
    asio::post(m_stream.get_executor(), [self = shared_from_this()] {
        self->logRequest(0, 0, "closed to make room: it made no progress", true);
        self->close();
    });
    return true;
}

void HttpSession::releaseBody()
{
    // Both the amount and its kind are cleared after the release, so calling this again from the
    // destructor gives back nothing twice, and the next request starts uncounted.
    m_server.bodyBudget().release(m_reservedBody, m_reservedAuthenticated);
    m_reservedBody = 0;
    m_reservedAuthenticated = false;
}

void HttpSession::close()
{
    // The client may already be gone, so a failed shutdown does not matter. Closing makes a
    // pending read or write complete with an error, and its handler then lets go of the session.
    beast::error_code ignored;
    m_stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    m_stream.close();
}

char* HttpSession::piece()
{
    // Allocated at the first body or drain, so connections that only send requests without a body
    // do without it. It is then reused for each later read.
    if (!m_piece) {
        m_piece = std::make_unique<char[]>(kPieceBytes);
    }
    return m_piece.get();
}

void HttpSession::readHeader()
{
    // A kept-alive connection comes back here after each reply, so this is where it ends once the
    // server is stopping.
    if (m_server.stopping()) {
        close();
        return;
    }
    enter(Phase::Header);
    // A parser serves one message only, hence a new one for each request. m_buffer is left alone:
    // it may already hold the start of the next request.
    m_parser.emplace();
    m_parser->header_limit(static_cast<std::uint32_t>(m_server.limits().headerBytes));
    // The parser would otherwise refuse any announced body over its own default while still
    // reading the header; the limit that holds depends on the path and is set in onHeader.
    m_parser->body_limit(std::numeric_limits<std::uint64_t>::max());
    // The same limit covers the wait between requests on a kept-alive connection, since the next
    // header is awaited from the moment the last reply was written.
    m_stream.expires_after(m_server.limits().headerTimeout);
    http::async_read_header(
        m_stream, m_buffer, *m_parser,
        [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
}

std::optional<HttpResponse> HttpSession::refuseHeader() const
{
    const auto& header = m_parser->get();
    const auto bad = [](int status, const char* text) {
        HttpResponse response;
        response.status = status;
        response.body = text;
        return response;
    };
    // Without exactly one Host a request is ambiguous about its target.
    const std::size_t hosts = header.count(http::field::host);
    // version() is 11 for HTTP/1.1. HTTP/1.0 may leave Host out, but two of them are refused in
    // either version.
    if (hosts > 1 || (hosts == 0 && header.version() >= 11)) {
        return bad(400, "Bad request: one Host header is needed\n");
    }
    // When chunked is not the last coding, the body's end cannot be found: reading on would
    // take the rest of the body for the next request.
    std::string codings;
    // The field may be sent several times; its values count as one list, in the order sent.
    const auto range = header.equal_range(http::field::transfer_encoding);
    for (auto it = range.first; it != range.second; ++it) {
        codings += (codings.empty() ? "" : ",") + std::string(it->value());
    }
    // The field's presence is tested rather than the joined text, so a field with an empty value
    // is refused too. "chunked, gzip" ends in another coding and gets 400; "gzip, chunked" ends
    // well but needs a decoder for gzip and gets 501.
    if (header.count(http::field::transfer_encoding) != 0) {
        std::string last;
        bool others = false;
        for (const auto& coding : http::token_list(codings)) {
            last = std::string(coding);
            others = others || !iequals(coding, "chunked");
        }
        if (!iequals(last, "chunked")) {
            return bad(400, "Bad request: chunked must be the last transfer coding\n");
        }
        if (others) {
            return bad(501, "Transfer codings other than chunked are not supported\n");
        }
    }
    return std::nullopt;
}

HttpRequest HttpSession::requestHead() const
{
    const auto& header = m_parser->get();
    HttpRequest request;
    // onHeader() has set m_method and m_path from this same header before it calls here. The body
    // stays empty: it goes to the reader piece by piece.
    request.method = m_method;
    request.path = m_path;
    const beast::string_view target = originForm(header.target());
    const std::size_t question = target.find('?');
    if (question != beast::string_view::npos) {
        request.query = std::string(target.substr(question + 1));
    }
    for (const auto& field : header) {
        std::string name(field.name_string());
        for (char& c : name) {
            // Passing a negative char to tolower is undefined, hence the cast to unsigned char
            // first.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // emplace() does not overwrite, so of a field sent more than once the first value is kept.
        request.headers.emplace(std::move(name), std::string(field.value()));
    }
    // This has to follow the loop, as the lookup needs the lower-case names. Without the field, an
    // empty string is passed.
    request.peer = m_server.proxyTrust().client(m_peer, request.header("x-forwarded-for"));
    return request;
}

bool HttpSession::readAsHttp11()
{
    // The change is made in the receive buffer itself, which must still have the request line at
    // its front; readHeader() then parses the same bytes again.
    auto* data = static_cast<char*>(m_buffer.data().data());
    const std::string_view text(data, m_buffer.size());
    const std::size_t lineEnd = text.find("\r\n");
    // The version takes the last 8 characters of the line, and at least one must stand before it,
    // or the pointer below would leave the line.
    if (lineEnd == std::string_view::npos || lineEnd < 9) {
        return false;
    }
    // "... HTTP/M.N" ends the request line.
    char* version = data + lineEnd - 8;
    // For "GET / HTTP/1.2" the line ends at 14, the version starts at 6 and its last digit '2'
    // becomes '1'. A line already at 1.0 or 1.1 gives false, so a rewritten request cannot be sent
    // round a second time.
    const bool later11 =
        std::string_view(version, 7) == "HTTP/1." && version[7] >= '2' && version[7] <= '9';
    if (later11) {
        version[7] = '1';
    }
    return later11;
}

void HttpSession::onHeader(beast::error_code ec)
{
    // The client left, or sent nothing in time. That is how a kept-alive connection usually ends,
    // so it gets neither a reply nor a log line.
    if (ec == http::error::end_of_stream || ec == beast::error::timeout ||
        ec == asio::error::operation_aborted || ec == asio::error::connection_reset ||
        ec == asio::error::eof) {
        close();
        return;
    }
    m_busy = true;
    m_started = Clock::now();
    // Until the header is parsed, a refusal is logged with these marks instead of the previous
    // request's method and path.
    m_method = "-";
    m_path = "-";
    if (ec == http::error::bad_version) {
        // The parser knows HTTP/1.0 and 1.1 only. A later 1.x is read as 1.1; another major
        // version is not spoken here.
        if (!readAsHttp11()) {
            HttpResponse response;
            response.status = 505;
            response.body = "HTTP version not supported\n";
            reply(std::move(response), false, true);
            return;
        }
        // No request is being handled yet: the header is read again from the start, with a new
        // parser.
        m_busy = false;
        readHeader();
        return;
    }
    if (ec) {
        HttpResponse response;
        response.status = ec == http::error::header_limit ? 431 : 400;
        response.body =
            ec == http::error::header_limit ? "Request header too large\n" : "Bad request\n";
        reply(std::move(response), false, true);
        return;
    }
    const auto& header = m_parser->get();
    m_method = std::string(header.method_string());
    const beast::string_view target = originForm(header.target());
    m_path = std::string(target.substr(0, target.find('?')));
    // This is the client's wish only; reply() may still decide to close.
    m_keepAlive = header.keep_alive();

    if (auto refusal = refuseHeader()) {
        reply(std::move(*refusal), false, true);
        return;
    }
    HttpRequest head = requestHead();
    m_client = head.peer;
    if (const std::string key = addressKey(head.peer); key != m_countedAddress) {
        if (!m_server.moveConnection(m_countedAddress, key)) {
            reply(m_server.service().busy(m_path), false, true);
            return;
        }
        // The key changes only after the server has accepted the move, so the destructor reports
        // the address under which this connection is really counted.
        m_countedAddress = key;
    }

    const std::size_t limit = m_server.service().bodyLimit(m_path);
    const auto length = m_parser->content_length();
    // An announced length is refused before any of the body is read; exactly the limit is allowed.
    // A chunked body announces none, and the limit set on the parser stops it in onBodyPiece().
    if (length && *length > limit) {
        reply(m_server.service().tooLarge(m_path), false, true);
        return;
    }
    m_parser->body_limit(limit);
    m_reader = m_server.service().open(std::move(head));
    // The request has no body, so the reader is finished without a single take().
    if (m_parser->is_done()) {
        finishBody();
        return;
    }
    // Such a client holds its body back until it is told to go on. All refusals that need only the
    // header come before this point, so it is not asked for a body that would be turned away.
    if (iequals(header[http::field::expect], "100-continue")) {
        auto proceed =
            std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
        m_pending = proceed;
        m_stream.expires_after(m_server.limits().writeTimeout);
        http::async_write(m_stream, *proceed,
                          [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              if (ec) {
                                  self->close();
                                  return;
                              }
                              self->startBody();
                          });
        return;
    }
    startBody();
}

void HttpSession::startBody()
{
    // The counters are cleared before the phase changes, so that stalled() does not weigh the
    // previous request's bytes against the new body.
    m_bodyStarted = Clock::now();
    m_bodyReceived = 0;
    m_bodyProgress = 0;
    enter(Phase::Body);
    readBody();
}

bool HttpSession::reserveFor(std::uint64_t incoming)
{
    BodyBudget& budget = m_server.bodyBudget();
    const bool authenticated = m_reader->authenticated();
    // A reader may become authenticated while the body arrives. What was reserved before is then
    // moved over once, and the flag is kept so that releaseBody() gives the bytes back under the
    // same kind.
    if (authenticated && !m_reservedAuthenticated) {
        budget.authenticate(m_reservedBody);
        m_reservedAuthenticated = true;
    }
    // The reservation covers what the reader holds plus the next read, and does not shrink during
    // a body. With 100 KiB held, 128 KiB reserved and 64 KiB to come, 164 KiB are needed and 36
    // KiB more are asked for. A refusal leaves m_reservedBody at what was granted.
    const std::uint64_t needed = m_reader->held() + incoming;
    if (needed <= m_reservedBody) {
        return true;
    }
    if (!budget.reserve(needed - m_reservedBody, m_reservedAuthenticated)) {
        return false;
    }
    m_reservedBody = needed;
    return true;
}

HttpSession::Clock::time_point HttpSession::bodyDeadline()
{
    const ServerLimits& limits = m_server.limits();
    const auto timeout = m_bodyStarted + limits.bodyTimeout;
    m_tooSlow = false;
    if (limits.minBodyBytesPerSecond == 0) {
        return timeout;
    }
    // With nothing more arriving, the average rate falls below the minimum at this moment.
    const auto earned =
        std::chrono::milliseconds(m_bodyReceived * 1000 / limits.minBodyBytesPerSecond);
    // With a minimum of 1000 bytes a second, 30000 bytes earn 30 seconds from the body's start.
    // 5000 bytes earn only 5, and a grace of 10 seconds would then count instead. The body timeout
    // caps both.
    const auto slow = m_bodyStarted + std::max<Clock::duration>(limits.bodyGrace, earned);
    m_tooSlow = slow < timeout;
    return std::min(slow, timeout);
}

void HttpSession::readBody()
{
    // What the next read may add is counted before it arrives; a reader that keeps less (a
    // decoded picture is smaller than its text) leaves the difference for the next one.
    if (!reserveFor(kPieceBytes)) {
        reply(m_server.service().busy(m_path), false, true);
        return;
    }
    auto& body = m_parser->get().body();
    body.data = piece();
    // Going in, size is the room offered; the parser lowers it to the room left over, from which
    // onBodyPiece() works out how much arrived.
    body.size = kPieceBytes;
    body.more = true;
    // The deadline is a fixed moment counted from the body's start, so a client cannot extend it
    // by sending a few bytes at a time: only the bytes received move it.
    m_stream.expires_at(bodyDeadline());
    http::async_read_some(
        m_stream, m_buffer, *m_parser,
        [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onBodyPiece(ec); });
}

void HttpSession::onBodyPiece(beast::error_code ec)
{
    // The parser reports this when the piece is full, which is the normal end of a read and no
    // failure.
    if (ec == http::error::need_buffer) {
        ec = {};
    }
    const std::size_t got = kPieceBytes - m_parser->get().body().size;
    if (ec == http::error::body_limit) {
        reply(m_server.service().tooLarge(m_path), false, true);
        return;
    }
    // Only a deadline set by the minimum rate is logged as slow; the plain body timeout goes to
    // the general case below.
    if (ec == beast::error::timeout && m_tooSlow) {
        logRequest(0, 0, "dropped: the body came too slowly", true);
        close();
        return;
    }
    // The category tells the parser's own errors, which deserve an answer, from those of the
    // socket. The two exceptions share the category but mean that the client stopped sending.
    if (ec && ec.category() == http::make_error_code(http::error::bad_chunk).category() &&
        ec != http::error::partial_message && ec != http::error::end_of_stream) {
        HttpResponse response;
        response.status = 400;
        response.body = "Bad request\n";
        reply(std::move(response), false, true);
        return;
    }
    if (ec) {
        // The client went away or stalled in the middle of its request: nobody to answer.
        logRequest(0, 0, "incomplete request: " + ec.message(), true);
        close();
        return;
    }
    m_bodyReceived += got;
    m_bodyProgress = m_bodyReceived;
    if (got > 0) {
        // The view points into the piece that the next read overwrites. The reader may answer
        // before the body is complete; the rest then stays unread, so the connection cannot be
        // used for another request.
        if (auto answer = m_reader->take(std::string_view(piece(), got))) {
            reply(std::move(*answer), false, true);
            return;
        }
    }
    if (m_parser->is_done()) {
        finishBody();
        return;
    }
    readBody();
}

void HttpSession::finishBody()
{
    enter(Phase::Handling);
    // The reader may answer from another thread (a password hash runs off the connection
    // threads); the reply is written on this connection's own.
    auto self = shared_from_this();
    // The callback owns the session, so it lives until an answer or the fallback has been sent.
    // The fallback is made now, while the path is at hand.
    Responder respond(
        [self](HttpResponse response) {
            // Posting also keeps reply(), which destroys the reader, from running inside the
            // reader's own finish().
            asio::post(self->m_stream.get_executor(),
                       [self, response = std::move(response)]() mutable {
                           self->reply(std::move(response), self->m_keepAlive, false);
                       });
        },
        m_server.service().failed(m_path));
    m_reader->finish(std::move(respond));
}

void HttpSession::reply(HttpResponse response, bool keepAlive, bool bodyUnread)
{
    enter(Phase::Writing);
    // The body's share goes back before the reply is written, since a slow client may take long to
    // accept it.
    releaseBody();
    m_reader.reset();
    // After an unread body, the bytes that follow would be parsed as the next request, so the
    // connection must close whatever the client asked for.
    keepAlive = keepAlive && !bodyUnread && !m_server.stopping();
    const bool head = m_method == "HEAD";
    m_stream.expires_after(m_server.limits().writeTimeout);
    auto done = [self = shared_from_this(), keepAlive, bodyUnread](beast::error_code ec,
                                                                   std::size_t) {
        self->onWritten(ec, keepAlive, bodyUnread);
    };

    if (response.source && !head) {
        sendPieces(std::move(response), keepAlive);
        return;
    }
    // A HEAD request gets the length the body would have, without any piece being fetched.
    if (response.source) {
        auto message =
            std::make_shared<http::response<http::empty_body>>(http::status(response.status), 11);
        applyHeaders(*message, response, keepAlive);
        message->content_length(response.source->size());
        m_pending = message;
        logRequest(response.status, 0, response.logNote, isRefusal(response));
        http::async_write(m_stream, *message, std::move(done));
        return;
    }
    if (!response.file.empty()) {
        http::file_body::value_type file;
        beast::error_code ec;
        file.open(response.file.c_str(), beast::file_mode::scan, ec);
        // The file is opened before any header is sent, so a failure can still become a proper
        // status. The replacement then goes out as an ordinary text reply below.
        if (ec) {
            m_server.log().write("cannot open " + response.file.string() + ": " + ec.message());
            const bool absent = ec == boost::system::errc::no_such_file_or_directory;
            // Out of descriptors, say: the file is there, and the client may try again.
            HttpResponse refusal = absent ? HttpResponse{} : m_server.service().busy(m_path);
            if (absent) {
                refusal.status = 404;
                refusal.body = "Not found\n";
            }
            response = std::move(refusal);
        } else {
            // The size is read while the file is still here; further down it is moved into the
            // message.
            const std::uint64_t size = file.size();
            logRequest(response.status, head ? 0 : size, response.logNote, isRefusal(response));
            if (head) {
                auto message = std::make_shared<http::response<http::empty_body>>(
                    http::status(response.status), 11);
                applyHeaders(*message, response, keepAlive);
                message->content_length(size);
                m_pending = message;
                http::async_write(m_stream, *message, std::move(done));
                return;
            }
            auto message = std::make_shared<http::response<http::file_body>>(
                http::status(response.status), 11);
            applyHeaders(*message, response, keepAlive);
            message->body() = std::move(file);
            message->prepare_payload();
            m_pending = message;
            http::async_write(m_stream, *message, std::move(done));
            return;
        }
    }

    auto message =
        std::make_shared<http::response<http::string_body>>(http::status(response.status), 11);
    applyHeaders(*message, response, keepAlive);
    // Taken before the body is moved away, as both the Content-Length for HEAD and the log line
    // need it.
    const std::uint64_t size = response.body.size();
    if (head) {
        message->content_length(size);
    } else {
        message->body() = std::move(response.body);
        message->prepare_payload();
    }
    // async_write() only refers to the message, so m_pending must own it until onWritten() lets it
    // go.
    m_pending = message;
    logRequest(response.status, head ? 0 : size, response.logNote, isRefusal(response));
    http::async_write(m_stream, *message, std::move(done));
}

void HttpSession::sendPieces(HttpResponse response, bool keepAlive)
{
    auto streamed = std::make_shared<Streamed>(m_server);
    streamed->reserved = m_server.replyBudget().reserve(kReplyPieceBytes, true);
    if (!streamed->reserved) {
        reply(m_server.service().busy(m_path), keepAlive, false);
        return;
    }
    streamed->source = std::move(response.source);
    streamed->keepAlive = keepAlive;
    streamed->message = http::response<http::buffer_body>(http::status(response.status), 11);
    applyHeaders(streamed->message, response, keepAlive);
    streamed->message.content_length(streamed->source->size());
    // No data but more to come: the serializer can send the header now and will ask for the body
    // later.
    streamed->message.body().data = nullptr;
    streamed->message.body().more = true;
    // The serializer keeps a reference to the message, so it is made only once the message is in
    // its final place.
    streamed->serializer.emplace(streamed->message);
    m_streamed = streamed;
    // Logged before the body goes out, so the size is what was promised; a body cut short later
    // does not change this line.
    logRequest(response.status, streamed->source->size(), response.logNote, isRefusal(response));
    m_stream.expires_after(m_server.limits().writeTimeout);
    http::async_write_header(m_stream, *streamed->serializer,
                             [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                 if (ec) {
                                     self->m_streamed.reset();
                                     self->close();
                                     return;
                                 }
                                 self->fetchPiece();
                             });
}

void HttpSession::fetchPiece()
{
    // The store may keep the lookup thread waiting; this connection's thread goes on serving
    // the others meanwhile.
    enter(Phase::Handling);
    auto self = shared_from_this();
    // The lookup job holds the source itself, so it does not depend on m_streamed, which belongs
    // to the connection's thread.
    auto source = m_streamed->source;
    const bool queued = m_server.service().postLookup([self, source] {
        std::optional<std::string> piece;
        // An exception leaves the piece unset, which writePiece() treats as a failure; an empty
        // string means that the body is complete.
        try {
            piece = source->next();
        } catch (const std::exception& e) {
            self->m_server.log().write("cannot send " + self->m_path + ": " + e.what());
        }
        asio::post(self->m_stream.get_executor(), [self, piece = std::move(piece)]() mutable {
            self->writePiece(std::move(piece));
        });
    });
    if (!queued) {
        writePiece(std::nullopt);
    }
}

void HttpSession::writePiece(std::optional<std::string> piece)
{
    if (!piece) {
        // The header has gone out: the client sees the body cut short.
        m_streamed.reset();
        m_busy = false;
        close();
        return;
    }
    enter(Phase::Writing);
    Streamed& streamed = *m_streamed;
    // The body points into this string until the write is done. The previous piece can be replaced
    // because fetchPiece() is called only after it has been written.
    streamed.piece = std::move(*piece);
    auto& body = streamed.message.body();
    body.data = streamed.piece.empty() ? nullptr : streamed.piece.data();
    body.size = streamed.piece.size();
    // An empty piece ends the message: with no data and nothing more to come, the serializer
    // completes and the handler gets no need_buffer.
    body.more = !streamed.piece.empty();
    m_stream.expires_after(m_server.limits().writeTimeout);
    http::async_write(m_stream, *streamed.serializer,
                      [self = shared_from_this()](beast::error_code ec, std::size_t) {
                          // The serializer has sent this piece and wants another, so this is the
                          // normal way to the next one. Any other result, good or bad, ends the
                          // reply.
                          if (ec == http::error::need_buffer) {
                              self->fetchPiece();
                              return;
                          }
                          // Read before the reset, which may destroy the object and with it return
                          // the reply budget before the next request is read.
                          const bool keepAlive = self->m_streamed->keepAlive;
                          self->m_streamed.reset();
                          self->onWritten(ec, keepAlive, false);
                      });
}

void HttpSession::onWritten(beast::error_code ec, bool keepAlive, bool bodyUnread)
{
    m_pending.reset();
    m_busy = false;
    if (ec) {
        close();
        return;
    }
    if (bodyUnread) {
        // Closing at once would reset the connection while the client still sends its body,
        // and it would lose the reply; read and drop what comes for a short while instead.
        beast::error_code ignored;
        // Closing only the sending side tells the client that the reply is complete while its
        // remaining bytes can still be received.
        m_stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
        // drain() does not set this again, so the 10 seconds cover the whole drain and a client
        // that never stops sending is cut off then.
        m_stream.expires_after(std::chrono::seconds(10));
        drain();
        return;
    }
    if (!keepAlive) {
        close();
        return;
    }
    readHeader();
}

void HttpSession::drain()
{
    // Each read overwrites the same piece and nothing looks at it. The loop ends with an error:
    // the client's end of stream, the deadline or a close.
    m_stream.async_read_some(asio::buffer(piece(), kPieceBytes),
                             [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                 if (ec) {
                                     self->close();
                                     return;
                                 }
                                 self->drain();
                             });
}

void HttpSession::logRequest(int status, std::uint64_t bytes, const std::string& note, bool refusal)
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - m_started)
                             .count();
    // Behind a proxy, the client it forwards, and the proxy beside it.
    const std::string from = m_client == m_peer ? m_peer : m_client + " (via " + m_peer + ")";
    std::string line = from + " " + m_method + " " + m_path + " " + std::to_string(status) + " " +
                       std::to_string(bytes) + "B " + std::to_string(elapsed) + "ms";
    if (!note.empty()) {
        line += " " + note;
    }
    if (!refusal) {
        m_server.log().write(line);
        return;
    }
    // Of one kind: the same answer to the same folder of paths, whoever asks.
    const std::string folder = m_path.substr(0, m_path.rfind('/') + 1);
    // The key leaves out the client, size and time, which differ from one request to the next.
    // "/a/b/c.png" is filed under "/a/b/"; a path without a slash, such as "-", gives an empty
    // folder, because rfind's npos plus 1 is 0.
    m_server.log().writeRepeated(std::to_string(status) + " " + m_method + " " + folder +
                                     (note.empty() ? "" : " " + note),
                                 line);
}

} // namespace kerbo
