#pragma once

#include "httptypes.h"

#include <functional>
#include <string>
#include <vector>

namespace kerbo {

// Maps a method and a path to its handler: exact paths first, then the longest prefix.
// HEAD is answered by the GET handler (the connection drops the body).
class Router
{
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    void add(const std::string& method, const std::string& path, Handler handler);
    void addPrefix(const std::string& method, const std::string& prefix, Handler handler);
    void setNotFound(Handler handler) { m_notFound = std::move(handler); }

    HttpResponse route(const HttpRequest& request) const;

private:
    struct Route
    {
        std::string method;
        std::string path;
        bool prefix = false;
        Handler handler;
    };

    std::vector<Route> m_routes;
    Handler m_notFound;
};

} // namespace kerbo
