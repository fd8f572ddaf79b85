// SPDX-License-Identifier: GPL-3.0-or-later
// Measures kerbo-server under upload load: a 1920x1080 screenshot-like PNG posted by 1, 8 and
// 32 concurrent clients (each on its own keep-alive connection), the uploads per second, the
// median and 99th-percentile latency, and the service's peak memory. A last row runs the 8
// clients again while an attacker on another loopback address holds 8 upload headers without
// a body and 256 half-sent request lines, opening each again as soon as the service drops it.
// Then the same at 8 and 32 clients with the PostgreSQL store, first on one server and then on
// two sharing the database (a private PostgreSQL 15 made with initdb for the run), and last on
// one server that keeps the pictures in a folder and only the rows in PostgreSQL. Each row
// shows the service's CPU time per upload and how close the rate comes to what the machine's
// cores could do at that cost (the share of all cores it kept busy), the cores that stayed
// idle meanwhile and the service's share of the cores it could have had (its own and the idle
// ones: the machine is shared with the clients, PostgreSQL and whatever else runs), and
// PostgreSQL's own CPU time per upload.
//
// The gallery rows (SQLite) fill one account with 10,000 screenshots, log in on the web page
// and time gallery pages at random and the first page, make the thumbnails of a page of
// 1920x1080 pictures in a freshly started service (its peak memory before and after), and
// delete 2,000 screenshots through the API.
//
//   bench_server [uploads-per-client] [sqlite|postgresql|gallery]   (all without the second)
#include "codec.h"
#include "passwordhasher.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iostream>
#include <pwd.h>
#include <random>
#include <regex>
#include <signal.h>
#include <spng.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kAccounts = 8;

// Window-like blocks, a gradient desktop and some photo-like noise: compresses like a real
// screenshot rather than like flat colour or pure noise.
std::string encodePng(const std::vector<unsigned char>& rgb, int width, int height);

std::string screenshotPng()
{
    std::vector<unsigned char> rgb(std::size_t(kWidth) * kHeight * 3);
    std::mt19937 random(42);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            unsigned char* p = &rgb[(std::size_t(y) * kWidth + x) * 3];
            p[0] = static_cast<unsigned char>(40 + y * 60 / kHeight);
            p[1] = static_cast<unsigned char>(60 + x * 80 / kWidth);
            p[2] = 120;
        }
    }
    for (int w = 0; w < 12; ++w) {
        const int x0 = int(random() % (kWidth - 400));
        const int y0 = int(random() % (kHeight - 300));
        const int ww = 300 + int(random() % 600);
        const int hh = 200 + int(random() % 400);
        const bool photo = w % 4 == 0;
        for (int y = y0; y < std::min(kHeight, y0 + hh); ++y) {
            for (int x = x0; x < std::min(kWidth, x0 + ww); ++x) {
                unsigned char* p = &rgb[(std::size_t(y) * kWidth + x) * 3];
                if (photo) {
                    p[0] = static_cast<unsigned char>(random());
                    p[1] = static_cast<unsigned char>(p[0] / 2 + random() % 64);
                    p[2] = static_cast<unsigned char>(p[1] / 2);
                } else if (y - y0 < 28) {
                    p[0] = p[1] = p[2] = 50;
                } else {
                    // Rows of "text": short dark runs on white.
                    const bool ink = ((y - y0) % 18 < 10) && (random() % 7 < 3);
                    p[0] = p[1] = p[2] = ink ? 30 : 245;
                }
            }
        }
    }
    return encodePng(rgb, kWidth, kHeight);
}

// A picture of noise, which does not compress: about 3 bytes a pixel.
std::string noisePng(int width, int height)
{
    std::vector<unsigned char> rgb(std::size_t(width) * height * 3);
    std::mt19937 random(7);
    for (auto& byte : rgb) {
        byte = static_cast<unsigned char>(random());
    }
    return encodePng(rgb, width, height);
}

std::string encodePng(const std::vector<unsigned char>& rgb, int width, int height)
{
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(width);
    ihdr.height = static_cast<std::uint32_t>(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    spng_set_ihdr(ctx, &ihdr);
    spng_encode_image(ctx, rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t size = 0;
    int error = 0;
    void* data = spng_get_png_buffer(ctx, &size, &error);
    std::string png(static_cast<const char*>(data), size);
    std::free(data);
    spng_ctx_free(ctx);
    return png;
}

std::string percentEncode(const std::string& text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 11 / 10);
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

struct Server
{
    pid_t pid = -1;
    int port = 0;
};

// With a database, the pictures go into it unless picturesInFolder puts them under data.
Server startServer(const std::string& data, const std::string& database = {},
                   bool picturesInFolder = false)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        if (database.empty()) {
            ::execl(KERBO_SERVER_PROGRAM, KERBO_SERVER_PROGRAM, "serve", "--data", data.c_str(),
                    "--listen", "127.0.0.1:0", static_cast<char*>(nullptr));
        } else {
            ::execl(KERBO_SERVER_PROGRAM, KERBO_SERVER_PROGRAM, "serve", "--data", data.c_str(),
                    "--database", database.c_str(), "--pictures",
                    picturesInFolder ? "data" : "database", "--listen", "127.0.0.1:0",
                    static_cast<char*>(nullptr));
        }
        std::_Exit(127);
    }
    ::close(fds[1]);
    std::string output;
    char buffer[4096];
    const std::regex listening("listening on http://127\\.0\\.0\\.1:(\\d+)");
    std::smatch match;
    while (!std::regex_search(output, match, listening)) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            std::cerr << "kerbo-server did not start:\n" << output;
            std::exit(1);
        }
        output.append(buffer, std::size_t(n));
    }
    // Keep draining the access log so the service never blocks on a full pipe.
    std::thread([fd = fds[0]] {
        char sink[65536];
        while (::read(fd, sink, sizeof sink) > 0) {
        }
        ::close(fd);
    }).detach();
    return {pid, std::stoi(match[1])};
}

// User and system CPU time the process has used so far; with `waitedChildren`, also that of
// its children that have ended.
double cpuSeconds(pid_t pid, bool waitedChildren = false)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long ticks = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14 || i == 15 || (waitedChildren && (i == 16 || i == 17))) {
            ticks += std::stoull(field);
        }
        if (i == 17) {
            break;
        }
    }
    return double(ticks) / double(::sysconf(_SC_CLK_TCK));
}

// The parent process of `pid`.
pid_t parentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string state;
    pid_t parent = -1;
    fields >> state >> parent;
    return parent;
}

// Seconds every core of the machine together has spent idle (or waiting for the disk) so far.
double idleSeconds()
{
    std::ifstream stat("/proc/stat");
    std::string cpu;
    unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0;
    stat >> cpu >> user >> nice >> system >> idle >> iowait;
    return double(idle + iowait) / double(::sysconf(_SC_CLK_TCK));
}

// A private PostgreSQL 15 for the run, on a Unix socket in its own folder. PostgreSQL refuses
// to run as root; under root it runs as the user the tests use, made when missing.
class PostgresCluster
{
public:
    PostgresCluster()
        : m_dir(std::filesystem::temp_directory_path() /
                ("kerbo-bench-pg-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_dir);
        if (::geteuid() == 0) {
            if (!::getpwnam("kerbo-pgtest") &&
                std::system("useradd --system --no-create-home --shell /usr/sbin/nologin "
                            "kerbo-pgtest") != 0) {
                fail("cannot create the user kerbo-pgtest");
            }
            const passwd* user = ::getpwnam("kerbo-pgtest");
            if (!user) {
                fail("cannot create the user kerbo-pgtest");
            }
            m_uid = user->pw_uid;
            m_gid = user->pw_gid;
            if (::chown(m_dir.c_str(), m_uid, m_gid) != 0) {
                fail("cannot hand the folder to kerbo-pgtest");
            }
        }
        const std::string data = (m_dir / "data").string();
        if (::waitpid(spawn({"initdb", "-D", data, "-U", "kerbo", "-A", "trust", "-E", "UTF8",
                             "--locale=C"}),
                      &m_status, 0) < 0 ||
            m_status != 0) {
            fail("initdb failed");
        }
        // Durable defaults (fsync, full-page writes, synchronous commit) except for the size
        // of the write-ahead log: each upload puts about 1 MiB into it. With the default room
        // in memory (4 MiB here) the commits wait on one another's log writes, and with the
        // default 1 GiB on disk a checkpoint comes every few seconds under this load.
        m_server =
            spawn({"postgres", "-D", data, "-k", m_dir.string(), "-c", "listen_addresses=", "-c",
                   "max_connections=200", "-c", "wal_buffers=64MB", "-c", "max_wal_size=8GB"});
        for (int i = 0; i < 600; ++i) {
            std::ifstream pid(m_dir / "data" / "postmaster.pid");
            const std::string text((std::istreambuf_iterator<char>(pid)),
                                   std::istreambuf_iterator<char>());
            if (text.find("ready") != std::string::npos) {
                createDatabase("kerbo");
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        fail("postgres did not get ready");
    }

    ~PostgresCluster()
    {
        if (m_server > 0) {
            ::kill(m_server, SIGINT);
            ::waitpid(m_server, &m_status, 0);
        }
        std::filesystem::remove_all(m_dir);
    }

    void createDatabase(const std::string& name) const
    {
        const std::string create =
            "/usr/lib/postgresql/15/bin/createdb -h '" + m_dir.string() + "' -U kerbo " + name;
        if (std::system(create.c_str()) != 0) {
            fail("createdb failed");
        }
    }

    std::string conninfo(const std::string& name = "kerbo") const
    {
        return "host=" + m_dir.string() + " user=kerbo dbname=" + name;
    }

    // CPU time of the database's processes so far: the postmaster, the backends and helpers
    // running now, and those that have ended.
    double cpuSeconds() const
    {
        double total = ::cpuSeconds(m_server, true);
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (!name.empty() && std::all_of(name.begin(), name.end(), ::isdigit) &&
                parentOf(std::stoi(name)) == m_server) {
                total += ::cpuSeconds(std::stoi(name));
            }
        }
        return total;
    }

private:
    [[noreturn]] static void fail(const std::string& why)
    {
        std::cerr << "PostgreSQL for the benchmark: " << why << '\n';
        std::exit(1);
    }

    pid_t spawn(const std::vector<std::string>& args) const
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(m_gid) != 0 || ::setuid(m_uid) != 0)) {
                std::_Exit(126);
            }
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            const std::string program = "/usr/lib/postgresql/15/bin/" + args[0];
            std::vector<char*> argv;
            for (const std::string& a : args) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            std::_Exit(127);
        }
        return pid;
    }

    std::filesystem::path m_dir;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    pid_t m_server = -1;
    int m_status = 0;
};

long peakMemoryKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

class Client
{
public:
    explicit Client(int port)
        : m_stream(m_ioc)
    {
        m_stream.connect(
            tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
    }

    // Sends bytes that already form a whole request and reads the answer's body.
    std::string send(const std::string& request) { return exchange(request).body(); }

    http::response<http::string_body> exchange(const std::string& request)
    {
        asio::write(m_stream.socket(), asio::buffer(request));
        beast::flat_buffer buffer;
        http::response<http::string_body> res;
        http::read(m_stream, buffer, res);
        return res;
    }

    std::string request(http::verb verb, const std::string& target, std::string body = {},
                        const std::string& authorization = {})
    {
        http::request<http::string_body> req(verb, target, 11);
        req.set(http::field::host, "127.0.0.1");
        if (!authorization.empty()) {
            req.set(http::field::authorization, authorization);
        }
        if (verb == http::verb::post) {
            req.set(http::field::content_type, "application/x-www-form-urlencoded");
            req.body() = std::move(body);
            req.prepare_payload();
        }
        http::write(m_stream, req);
        beast::flat_buffer buffer;
        http::response<http::string_body> res;
        http::read(m_stream, buffer, res);
        return res.body();
    }

private:
    asio::io_context m_ioc;
    beast::tcp_stream m_stream;
};

std::string between(const std::string& text, const std::string& open, const std::string& close)
{
    const auto a = text.find(open);
    const auto b = text.find(close, a);
    return a == std::string::npos || b == std::string::npos
               ? std::string()
               : text.substr(a + open.size(), b - a - open.size());
}

struct Account
{
    std::string authorization;
    std::string session;
};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const std::size_t index =
        std::min(values.size() - 1, static_cast<std::size_t>(p * double(values.size() - 1) + 0.5));
    return values[index];
}

// Holds sockets the way an attacker without an account does, from 127.0.0.2 so the honest
// clients on 127.0.0.1 are other addresses to the service.
class Attacker
{
public:
    Attacker(int port, int idleBodies, int halfOpen)
        : m_port(port)
    {
        const std::string idle = "POST /api2/screenshot HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                                 std::to_string((64 << 20) - 1) + "\r\n\r\n";
        for (int i = 0; i < idleBodies + halfOpen; ++i) {
            m_sockets.push_back({-1, i < idleBodies ? idle : std::string("GET /api2/vers")});
        }
        m_thread = std::thread([this] { run(); });
    }

    ~Attacker()
    {
        m_stop = true;
        m_thread.join();
        for (auto& s : m_sockets) {
            if (s.fd >= 0) {
                ::close(s.fd);
            }
        }
    }

    // Sockets the service kept open at the last look, and how many it dropped in all.
    int held() const { return m_held; }
    long dropped() const { return m_dropped; }

private:
    struct Held
    {
        int fd;
        std::string request;
    };

    void open(Held& s)
    {
        s.fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.0.2", &from.sin_addr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<unsigned short>(m_port));
        ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        if (::bind(s.fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            ::connect(s.fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 ||
            ::send(s.fd, s.request.data(), s.request.size(), MSG_NOSIGNAL) < 0) {
            ::close(s.fd);
            s.fd = -1;
        }
    }

    void run()
    {
        while (!m_stop) {
            int held = 0;
            for (auto& s : m_sockets) {
                char byte;
                if (s.fd >= 0 && ::recv(s.fd, &byte, 1, MSG_DONTWAIT) == -1 &&
                    (errno == EAGAIN || errno == EWOULDBLOCK)) {
                    ++held;
                    continue;
                }
                if (s.fd >= 0) {
                    ::close(s.fd);
                    ++m_dropped;
                }
                open(s);
            }
            m_held = held;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    int m_port;
    std::vector<Held> m_sockets;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_held{0};
    std::atomic<long> m_dropped{0};
    std::thread m_thread;
};

// A socket from a loopback address of its own choosing, connected and with `request` sent;
// -1 when the service refused it. `receiveBuffer` > 0 makes the socket's window that small.
int connectFrom(const std::string& from, int port, const std::string& request,
                int receiveBuffer = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) {
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<unsigned short>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 ||
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Clients that take what they asked for slowly, or ask slowly: spread over many loopback
// addresses (127.1.N.1), a few sockets each, so that no address reaches the service's cap
// for one address. Every socket the service drops is opened again at once.
class SlowCrowd
{
public:
    enum class Kind {
        Headers, // slowloris: a header that never ends, one more line now and then
        Bodies,  // a body announced and sent a byte at a time
        Reads,   // a large picture asked for and read a few bytes at a time
    };

    SlowCrowd(int port, Kind kind, int addresses, int perAddress, std::string picturePath = {})
        : m_port(port)
        , m_kind(kind)
        , m_picturePath(std::move(picturePath))
    {
        for (int a = 0; a < addresses; ++a) {
            for (int i = 0; i < perAddress; ++i) {
                // Each address in a network (/24) of its own: no cap on one network applies.
                m_sockets.push_back(
                    {-1, "127.1." + std::to_string(a % 256) + "." + std::to_string(1 + a / 256)});
            }
        }
        m_thread = std::thread([this] { run(); });
    }

    ~SlowCrowd()
    {
        m_stop = true;
        m_thread.join();
        for (auto& s : m_sockets) {
            if (s.fd >= 0) {
                ::close(s.fd);
            }
        }
    }

    int held() const { return m_held; }
    long dropped() const { return m_dropped; }

private:
    struct Slow
    {
        int fd;
        std::string from;
    };

    std::string request() const
    {
        switch (m_kind) {
        case Kind::Headers:
            return "GET /help HTTP/1.1\r\nHost: x\r\n";
        case Kind::Bodies:
            return "POST /signup HTTP/1.1\r\nHost: x\r\nContent-Type: "
                   "application/x-www-form-urlencoded\r\nContent-Length: 60000\r\n\r\nemail=";
        case Kind::Reads:
            break;
        }
        return "GET " + m_picturePath + " HTTP/1.1\r\nHost: x\r\n\r\n";
    }

    void run()
    {
        int round = 0;
        while (!m_stop) {
            int held = 0;
            for (auto& s : m_sockets) {
                if (s.fd >= 0 && alive(s.fd, round)) {
                    ++held;
                    continue;
                }
                if (s.fd >= 0) {
                    ::close(s.fd);
                    ++m_dropped;
                }
                s.fd = connectFrom(s.from, m_port, request(), m_kind == Kind::Reads ? 4096 : 0);
            }
            m_held = held;
            ++round;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    // Keeps the socket going at its slow pace; false once the service closed it.
    bool alive(int fd, int round) const
    {
        char bytes[64];
        switch (m_kind) {
        case Kind::Headers:
            // A header line every two seconds keeps well within any header timeout's reach.
            if (round % 10 == 0 && ::send(fd, "X-a: b\r\n", 8, MSG_NOSIGNAL) < 0) {
                return false;
            }
            break;
        case Kind::Bodies:
            if (round % 5 == 0 && ::send(fd, "a", 1, MSG_NOSIGNAL) < 0) {
                return false;
            }
            break;
        case Kind::Reads: {
            const ssize_t got = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
            return got > 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
        }
        }
        const ssize_t got = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

    int m_port;
    Kind m_kind;
    std::string m_picturePath;
    std::vector<Slow> m_sockets;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_held{0};
    std::atomic<long> m_dropped{0};
    std::thread m_thread;
};

// The service's peak resident memory counts from now (the kernel resets VmHWM).
void resetPeakMemory(pid_t pid)
{
    std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";
}

} // namespace

// A small PNG of one colour per screenshot, so filling the account takes seconds.
std::string tinyPng(unsigned seed)
{
    std::vector<unsigned char> rgb(64 * 40 * 3, static_cast<unsigned char>(seed));
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = 64;
    ihdr.height = 40;
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    spng_set_ihdr(ctx, &ihdr);
    spng_encode_image(ctx, rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t size = 0;
    int error = 0;
    void* data = spng_get_png_buffer(ctx, &size, &error);
    std::string png(static_cast<const char*>(data), size);
    std::free(data);
    spng_ctx_free(ctx);
    return png;
}

std::string getRequest(const std::string& target, const std::string& cookie)
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie + "\r\n\r\n";
}

std::string postRequest(const std::string& target, const std::string& body,
                        const std::string& headers)
{
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Runs `perThread` jobs on each of `threads` threads, each with its own connection; the
// latencies in ms. A job returns false when its answer was wrong.
std::vector<double> timed(int port, int threads, int perThread,
                          const std::function<bool(Client&, int job)>& job, int& failed)
{
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(threads));
    std::atomic<int> failures{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            Client client(port);
            for (int i = 0; i < perThread; ++i) {
                const auto t0 = Clock::now();
                const bool ok = job(client, t * perThread + i);
                latencies[std::size_t(t)].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                failures += ok ? 0 : 1;
            }
        });
    }
    for (auto& t : pool) {
        t.join();
    }
    std::vector<double> all;
    for (const auto& l : latencies) {
        all.insert(all.end(), l.begin(), l.end());
    }
    failed = failures;
    return all;
}

void runGallery(const std::filesystem::path& data, const std::string& bigPng)
{
    constexpr int kShots = 10000;
    constexpr int kThreads = 8;
    constexpr int kPageViews = 2000;
    constexpr int kDeletes = 2000;
    constexpr int kPerPage = 24;
    const std::string folder = data.string() + "-gallery";
    std::filesystem::remove_all(folder);
    const std::string email = "gallery@example.com";
    const std::string add = "printf 'bench password\\n' | '" KERBO_SERVER_PROGRAM
                            "' user add --create --data '" +
                            folder + "' --email " + email + " >/dev/null";
    if (std::system(add.c_str()) != 0) {
        std::cerr << "cannot create the gallery account\n";
        std::exit(1);
    }
    const auto stop = [](const Server& s) {
        ::kill(s.pid, SIGTERM);
        int status = 0;
        ::waitpid(s.pid, &status, 0);
    };
    Server server = startServer(folder);
    const std::string digest = kerbo::PasswordHasher::digestOfTyped("bench password");
    const std::string authorization =
        "Authorization: Basic " + kerbo::codec::base64Encode(email + ":" + digest) + "\r\n";
    Client api(server.port);
    const std::string session =
        between(api.request(http::verb::get, "/api2/user/login?email=" + percentEncode(email) +
                                                 "&password=" + digest),
                "<login>", "</login>");

    // The account's screenshots: small ones, then a page of full-size ones on top.
    std::vector<std::string> ids(kShots);
    int failed = 0;
    const auto fillStarted = Clock::now();
    timed(
        server.port, kThreads, (kShots - kPerPage) / kThreads,
        [&](Client& client, int job) {
            const std::string body =
                "sessionId=" + session + "&title=shot+" + std::to_string(job) +
                "&stream=" + percentEncode(kerbo::codec::base64Encode(tinyPng(unsigned(job))));
            ids[std::size_t(job)] = between(
                client.send(postRequest("/api2/screenshot", body, authorization)), "<id>", "</id>");
            return !ids[std::size_t(job)].empty();
        },
        failed);
    const std::string bigBody = "sessionId=" + session + "&title=full+size&stream=" +
                                percentEncode(kerbo::codec::base64Encode(bigPng));
    for (int i = kShots - kPerPage; i < kShots; ++i) {
        ids[std::size_t(i)] = between(
            api.send(postRequest("/api2/screenshot", bigBody, authorization)), "<id>", "</id>");
        failed += ids[std::size_t(i)].empty() ? 1 : 0;
    }
    const double fillSeconds = std::chrono::duration<double>(Clock::now() - fillStarted).count();
    std::printf("gallery of %d screenshots filled in %.1f s%s\n", kShots, fillSeconds,
                failed ? (" (" + std::to_string(failed) + " failed)").c_str() : "");

    // The web log-in, as a browser does it.
    const auto form = api.exchange(getRequest("/login", ""));
    const auto setCookie = [](const http::response<http::string_body>& r, const std::string& name) {
        for (const auto& field : r) {
            const std::string value(field.value());
            if (field.name() == http::field::set_cookie && value.rfind(name + "=", 0) == 0) {
                return value.substr(0, value.find(';'));
            }
        }
        return std::string();
    };
    const std::string field = "name=\"csrf\" value=\"";
    const std::size_t at = form.body().find(field) + field.size();
    const std::string csrf = form.body().substr(at, form.body().find('"', at) - at);
    const auto login = api.exchange(postRequest(
        "/login", "csrf=" + csrf + "&email=" + percentEncode(email) + "&password=bench+password",
        "Cookie: " + setCookie(form, "kerbo_form") + "\r\n"));
    const std::string cookie = setCookie(login, "kerbo_session");
    if (cookie.empty()) {
        std::cerr << "web log-in failed: " << login.result_int() << "\n" << login.body() << '\n';
        std::exit(1);
    }
    const int pages = (kShots + kPerPage - 1) / kPerPage;
    std::printf("%-34s %7s %7s %9s %7s %7s %9s\n", "gallery", "clients", "count", "per s", "p50 ms",
                "p99 ms", "cpu ms/op");
    const auto row = [&](const char* name, int threads, int count,
                         const std::function<bool(Client&, int)>& job, const Server& s) {
        const double cpuBefore = cpuSeconds(s.pid);
        const auto started = Clock::now();
        int bad = 0;
        const auto latencies = timed(s.port, threads, count / threads, job, bad);
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        const double cpu = cpuSeconds(s.pid) - cpuBefore;
        std::printf("%-34s %7d %7zu %9.1f %7.2f %7.2f %9.2f%s\n", name, threads, latencies.size(),
                    double(latencies.size()) / seconds, percentile(latencies, 0.5),
                    percentile(latencies, 0.99), cpu * 1000 / double(latencies.size()),
                    bad ? (" (" + std::to_string(bad) + " failed)").c_str() : "");
    };
    std::mt19937 random(7);
    std::vector<int> pageOf(kPageViews);
    for (int& p : pageOf) {
        p = 1 + int(random() % unsigned(pages));
    }
    const auto viewPage = [&](int page) {
        return [&, page](Client& client, int job) {
            const int p = page > 0 ? page : pageOf[std::size_t(job)];
            const auto r =
                client.exchange(getRequest("/gallery?page=" + std::to_string(p), cookie));
            return r.result_int() == 200 && r.body().find("class=\"item\"") != std::string::npos;
        };
    };
    row("page view, random pages", 1, kPageViews, viewPage(0), server);
    row("page view, random pages", kThreads, kPageViews, viewPage(0), server);
    row("page view, first page", kThreads, kPageViews, viewPage(1), server);

    // Thumbnails of the first page, made by a service that has just started.
    stop(server);
    server = startServer(folder);
    const long startKiB = peakMemoryKiB(server.pid);
    const auto thumbnail = [&](Client& client, int job) {
        const auto r = client.exchange(
            getRequest("/t/" + ids[std::size_t(kShots - 1 - job % kPerPage)] + ".png", cookie));
        return r.result_int() == 200 && r.body().size() > 100;
    };
    row("thumbnail, made (1920x1080)", kThreads, kPerPage, thumbnail, server);
    const long madeKiB = peakMemoryKiB(server.pid);
    row("thumbnail, kept", kThreads, kPageViews, thumbnail, server);
    std::printf("  service memory: %.1f MiB at start, peak %.1f MiB after making %d thumbnails "
                "(%.1f MiB after serving them %d times)\n",
                double(startKiB) / 1024, double(madeKiB) / 1024, kPerPage,
                double(peakMemoryKiB(server.pid)) / 1024, kPageViews);

    row(
        "delete through the API", kThreads, kDeletes,
        [&](Client& client, int job) {
            const std::string body = "sessionId=" + session + "&id=" + ids[std::size_t(job)];
            return client.send(postRequest("/api2/screenshot/delete", body, authorization))
                       .find("<deleted>") != std::string::npos;
        },
        server);
    stop(server);
    std::filesystem::remove_all(folder);
}

int main(int argc, char** argv)
{
    const int perClient = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
    const std::string only = argc > 2 ? argv[2] : "";
    const bool runSqlite = only.empty() || only == "sqlite";
    const bool runPostgres = only.empty() || only == "postgresql";
    const bool runGalleryRows = only.empty() || only == "gallery";
    const auto data =
        std::filesystem::temp_directory_path() / ("kerbo-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);

    std::vector<std::string> emails;
    for (int i = 0; i < kAccounts; ++i) {
        emails.push_back("bench" + std::to_string(i) + "@example.com");
    }
    const auto addAccounts = [&](const std::string& database, const std::string& folder) {
        for (const auto& email : emails) {
            const std::string command = "printf 'bench password\\n' | '" KERBO_SERVER_PROGRAM
                                        "' user add --create --data '" +
                                        folder + "'" +
                                        (database.empty() ? "" : " --database '" + database + "'") +
                                        " --email " + email + " >/dev/null";
            if (std::system(command.c_str()) != 0) {
                std::cerr << "cannot create the bench accounts\n";
                std::exit(1);
            }
        }
    };
    const std::string digest = kerbo::PasswordHasher::digestOfTyped("bench password");
    const auto logIn = [&](int port) {
        std::vector<Account> accounts;
        Client client(port);
        for (const auto& email : emails) {
            const std::string reply =
                client.request(http::verb::get, "/api2/user/login?email=" + percentEncode(email) +
                                                    "&password=" + digest);
            accounts.push_back({"Basic " + kerbo::codec::base64Encode(email + ":" + digest),
                                between(reply, "<login>", "</login>")});
            if (accounts.back().session.empty()) {
                std::cerr << "log-in failed: " << reply << '\n';
                std::exit(1);
            }
        }
        return accounts;
    };

    addAccounts({}, data.string());
    const Server server = startServer(data.string());
    const long idleKiB = peakMemoryKiB(server.pid);
    std::vector<Account> accounts = logIn(server.port);

    const std::string png = screenshotPng();
    const std::string stream = percentEncode(kerbo::codec::base64Encode(png));
    const unsigned cores = std::thread::hardware_concurrency();
    std::printf("kerbo-server upload benchmark: %dx%d PNG, %.2f MiB (%.2f MiB form body), %u "
                "hardware threads\n",
                kWidth, kHeight, double(png.size()) / (1 << 20), double(stream.size()) / (1 << 20),
                cores);
    std::printf("%-22s %7s %7s %9s %7s %7s %9s %6s %6s %6s %8s\n", "store", "clients", "uploads",
                "uploads/s", "p50 ms", "p99 ms", "cpu ms/up", "ratio", "idle", "use", "db ms/up");

    // Clients take the servers in turn; the CPU time is that of every server together. The
    // database's time (PostgreSQL's processes) is shown apart and not counted in the ratio.
    // Returns the uploads per second that succeeded.
    const auto runRow = [&](const char* store, const std::vector<Server>& servers, int clients,
                            const char* note, const PostgresCluster* database) {
        std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
        std::vector<int> failures(std::size_t(clients), 0);
        double cpuBefore = 0;
        for (const Server& s : servers) {
            cpuBefore += cpuSeconds(s.pid);
        }
        const double databaseBefore = database ? database->cpuSeconds() : 0;
        const double idleBefore = idleSeconds();
        const auto started = Clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                const int port = servers[std::size_t(c) % servers.size()].port;
                const Account& account = accounts[std::size_t(c % kAccounts)];
                // The request's bytes are made once, so the clients spend their time on the
                // sockets and not on the cores the service is measured against.
                const std::string body = "sessionId=" + account.session +
                                         "&title=bench&description=&groupId=0&stream=" + stream;
                const std::string request =
                    "POST /api2/screenshot HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " +
                    account.authorization +
                    "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body;
                std::unique_ptr<Client> client;
                for (int i = 0; i < perClient; ++i) {
                    const auto t0 = Clock::now();
                    std::string reply;
                    try {
                        if (!client) {
                            client = std::make_unique<Client>(port);
                        }
                        reply = client->send(request);
                    } catch (const std::exception&) {
                        // Refused or reset: a failed upload, and a new connection for the next.
                        client.reset();
                    }
                    const auto t1 = Clock::now();
                    if (reply.find("<url>") == std::string::npos) {
                        ++failures[std::size_t(c)];
                    }
                    latencies[std::size_t(c)].push_back(
                        std::chrono::duration<double, std::milli>(t1 - t0).count());
                }
            });
        }
        for (auto& t : threads) {
            t.join();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        double cpu = -cpuBefore;
        for (const Server& s : servers) {
            cpu += cpuSeconds(s.pid);
        }
        const double idle = idleSeconds() - idleBefore;
        const double databaseCpu = database ? database->cpuSeconds() - databaseBefore : 0;
        std::vector<double> all;
        int failed = 0;
        for (int c = 0; c < clients; ++c) {
            all.insert(all.end(), latencies[std::size_t(c)].begin(),
                       latencies[std::size_t(c)].end());
            failed += failures[std::size_t(c)];
        }
        const double perSecond = double(all.size()) / seconds;
        const double cpuPerUpload = cpu / double(all.size());
        // The rate against what the cores could do at this CPU cost per upload, that is the
        // share of all cores the service kept busy.
        const double ratio = perSecond * cpuPerUpload / double(cores);
        // Cores no process used, on average, and the service's share of the cores it could
        // have had: its own and the idle ones (the rest went to the database, the clients and
        // whatever else shares the machine).
        const double idleCores = idle / seconds;
        const double use = cpu / (cpu + idle);
        char databaseText[16] = "-";
        if (database) {
            std::snprintf(databaseText, sizeof databaseText, "%.1f",
                          databaseCpu * 1000 / double(all.size()));
        }
        std::printf("%-22s %7d %7zu %9.1f %7.1f %7.1f %9.1f %6.2f %6.1f %6.2f %8s%s%s\n", store,
                    clients, all.size(), perSecond, percentile(all, 0.5), percentile(all, 0.99),
                    cpuPerUpload * 1000, ratio, idleCores, use, databaseText,
                    failed ? (" (" + std::to_string(failed) + " failed)").c_str() : "", note);
        return double(all.size() - std::size_t(failed)) / seconds;
    };
    // Puts a picture on the service and gives the path of its file.
    const auto putPicture = [&](int port, const std::string& picture) {
        Client client(port);
        const std::string reply = client.request(
            http::verb::post, "/api2/screenshot",
            "sessionId=" + accounts[0].session + "&title=large&description=&groupId=0&stream=" +
                percentEncode(kerbo::codec::base64Encode(picture)),
            accounts[0].authorization);
        const std::string url = between(reply, "<url>", "</url>");
        if (url.empty()) {
            std::cerr << "cannot upload the large picture: " << reply << '\n';
            std::exit(1);
        }
        return url.substr(url.find("/s/")) + ".png";
    };
    // 32 clients that read a picture of about 21 MB a few bytes at a time while 8 clients
    // upload: their rate beside the rate without the readers, and the service's peak memory.
    const std::string largePicture = noisePng(2900, 2400);
    const auto slowReadersRow = [&](const char* store, const Server& server,
                                    const PostgresCluster* database) {
        const std::string path = putPicture(server.port, largePicture);
        const double alone = runRow(store, {server}, 8, "  without the slow readers", database);
        SlowCrowd readers(server.port, SlowCrowd::Kind::Reads, 4, 8, path);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        resetPeakMemory(server.pid);
        const double beside = runRow(store, {server}, 8, "  beside 32 slow readers", database);
        std::printf("  (32 slow readers of a %.1f MB picture, %d reading at the end: peak %.1f MiB "
                    "meanwhile, uploads at %.2f of the rate without them)\n",
                    double(largePicture.size()) / 1e6, readers.held(),
                    double(peakMemoryKiB(server.pid)) / 1024, alone > 0 ? beside / alone : 0.0);
    };
    for (int clients : {1, 8, 32}) {
        if (runSqlite) {
            runRow("SQLite", {server}, clients, "", nullptr);
        }
    }
    if (runSqlite) {
        Attacker attacker(server.port, 8, 256);
        // Lets the attacker take what it can before the clients start.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        runRow("SQLite", {server}, 8, "  under attack", nullptr);
        std::printf("  (the attacker's 264 sockets: %d held open at the end, %ld dropped by "
                    "the service and opened again)\n",
                    attacker.held(), attacker.dropped());
    }
    std::printf("service memory: %.1f MiB at start, peak %.1f MiB\n", double(idleKiB) / 1024,
                double(peakMemoryKiB(server.pid)) / 1024);
    if (runSqlite) {
        slowReadersRow("SQLite", server, nullptr);
        // One honest client beside 600 slow sockets from 200 addresses, 3 each (the cap for
        // one address is 64, for all 512): slowloris, slow bodies, slow readers.
        const std::string path = putPicture(server.port, largePicture);
        const double alone = runRow("SQLite", {server}, 1, "  one client, no attack", nullptr);
        const std::pair<SlowCrowd::Kind, const char*> attacks[] = {
            {SlowCrowd::Kind::Headers, "slowloris"},
            {SlowCrowd::Kind::Bodies, "slow bodies"},
            {SlowCrowd::Kind::Reads, "slow reads"}};
        for (const auto& [kind, name] : attacks) {
            SlowCrowd crowd(server.port, kind, 200, 3, path);
            std::this_thread::sleep_for(std::chrono::seconds(3));
            const std::string note = std::string("  one client, ") + name + " from 200 addresses";
            const double rate = runRow("SQLite", {server}, 1, note.c_str(), nullptr);
            std::printf("  (%s: %d of 600 sockets held at the end, %ld dropped and opened again; "
                        "the client's rate %.2f of the one without the attack, goal 0.80)\n",
                        name, crowd.held(), crowd.dropped(), alone > 0 ? rate / alone : 0.0);
        }
    }
    const auto stop = [](const Server& s) {
        ::kill(s.pid, SIGTERM);
        int status = 0;
        ::waitpid(s.pid, &status, 0);
    };
    stop(server);

    if (runPostgres) {
        PostgresCluster cluster;
        addAccounts(cluster.conninfo(), data.string());
        const Server first = startServer(data.string(), cluster.conninfo());
        accounts = logIn(first.port);
        for (int clients : {8, 32}) {
            runRow("PostgreSQL, 1 server", {first}, clients, "", &cluster);
        }
        slowReadersRow("PostgreSQL, 1 server", first, &cluster);
        // The sessions opened on the first server are good on the second.
        const Server second = startServer(data.string(), cluster.conninfo());
        for (int clients : {8, 32}) {
            runRow("PostgreSQL, 2 servers", {first, second}, clients, "", &cluster);
        }
        stop(first);
        stop(second);

        // The rows in the database and the pictures in a folder (the one several servers
        // would share), so that the database carries the rows only.
        const std::string folderData = data.string() + "-folder";
        cluster.createDatabase("kerbo_folder");
        std::filesystem::create_directories(folderData);
        addAccounts(cluster.conninfo("kerbo_folder"), folderData);
        const Server folder = startServer(folderData, cluster.conninfo("kerbo_folder"), true);
        accounts = logIn(folder.port);
        for (int clients : {8, 32}) {
            runRow("PostgreSQL, folder", {folder}, clients, "", &cluster);
        }
        stop(folder);
        std::filesystem::remove_all(folderData);
    }
    if (runGalleryRows) {
        runGallery(data, png);
    }
    std::filesystem::remove_all(data);
    return 0;
}
