// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "requestreader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kerbo {

// Maps a method and a path to its handler: exact paths first, then the longest prefix.
// HEAD is answered by the GET handler (the connection drops the body).
class Router
{
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    // Answers later, for work that must not hold a connection's thread.
    using AsyncHandler = BufferedReader::Handler;
    // Reads the body as it arrives, for requests too large to keep whole.
    using ReaderFactory = std::function<std::unique_ptr<RequestReader>(HttpRequest head)>;

    void add(const std::string& method, const std::string& path, Handler handler);
    void addAsync(const std::string& method, const std::string& path, AsyncHandler handler);
    void addReader(const std::string& method, const std::string& path, ReaderFactory factory);
    void addPrefix(const std::string& method, const std::string& prefix, Handler handler);
    void addPrefixAsync(const std::string& method, const std::string& prefix, AsyncHandler handler);
    void setNotFound(Handler handler) { m_notFound = std::move(handler); }

    // The reader for a request whose header has arrived.
    std::unique_ptr<RequestReader> open(HttpRequest head) const;

private:
    struct Route
    {
        std::string method;
        std::string path;
        bool prefix = false;
        ReaderFactory factory;
    };

    static ReaderFactory buffered(AsyncHandler handler);
    static ReaderFactory answering(Handler handler);

    std::vector<Route> m_routes;
    Handler m_notFound;
};

} // namespace kerbo
