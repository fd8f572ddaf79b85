#include "router.h"

namespace kerbo {

void Router::add(const std::string& method, const std::string& path, Handler handler)
{
    m_routes.push_back({method, path, false, std::move(handler)});
}

void Router::addPrefix(const std::string& method, const std::string& prefix, Handler handler)
{
    m_routes.push_back({method, prefix, true, std::move(handler)});
}

HttpResponse Router::route(const HttpRequest& request) const
{
    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    const Route* best = nullptr;
    std::string allowed;
    for (const Route& r : m_routes) {
        const bool matches =
            r.prefix ? request.path.compare(0, r.path.size(), r.path) == 0 : request.path == r.path;
        if (!matches) {
            continue;
        }
        if (r.method != method) {
            allowed += (allowed.empty() ? "" : ", ") + r.method;
            continue;
        }
        const bool better = !best || (best->prefix && !r.prefix) ||
                            (best->prefix && r.prefix && r.path.size() > best->path.size());
        if (better) {
            best = &r;
        }
    }
    if (best) {
        return best->handler(request);
    }
    if (!allowed.empty()) {
        HttpResponse r;
        r.status = 405;
        r.body = "Method not allowed\n";
        r.headers.emplace_back("Allow", allowed);
        return r;
    }
    if (m_notFound) {
        return m_notFound(request);
    }
    HttpResponse r;
    r.status = 404;
    r.body = "Not found\n";
    return r;
}

} // namespace kerbo
