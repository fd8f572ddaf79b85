// SPDX-License-Identifier: GPL-3.0-or-later
#include "router.h"

namespace kerbo {

// Keeps a list of routes and picks one for each request head. Every way of registering a route
// ends as a factory that builds a body reader, so the lookup need not know whether a handler
// answers at once, answers later or reads the body itself. A plain handler is wrapped as one that
// calls its Responder immediately, and that in turn as a BufferedReader. Refusals are built the
// same way, so their body is still taken before the answer goes out.
Router::ReaderFactory Router::buffered(AsyncHandler handler)
{
    return [handler = std::move(handler)](HttpRequest head) {
        return std::make_unique<BufferedReader>(std::move(head), handler);
    };
}

Router::ReaderFactory Router::answering(Handler handler)
{
    return buffered([handler = std::move(handler)](const HttpRequest& request, Responder respond) {
        respond(handler(request));
    });
}

void Router::add(const std::string& method, const std::string& path, Handler handler)
{
    m_routes.push_back({method, path, false, answering(std::move(handler))});
}

void Router::addAsync(const std::string& method, const std::string& path, AsyncHandler handler)
{
    m_routes.push_back({method, path, false, buffered(std::move(handler))});
}

void Router::addReader(const std::string& method, const std::string& path, ReaderFactory factory)
{
    m_routes.push_back({method, path, false, std::move(factory)});
}

void Router::addPrefix(const std::string& method, const std::string& prefix, Handler handler)
{
    m_routes.push_back({method, prefix, true, answering(std::move(handler))});
}

void Router::addPrefixAsync(const std::string& method, const std::string& prefix,
                            AsyncHandler handler)
{
    m_routes.push_back({method, prefix, true, buffered(std::move(handler))});
}

std::unique_ptr<RequestReader> Router::open(HttpRequest head) const
{
    // Only the lookup uses the substituted method; the handler still sees HEAD in the request.
    const std::string method = head.method == "HEAD" ? "GET" : head.method;
    const Route* best = nullptr;
    std::string allowed;
    for (const Route& r : m_routes) {
        const bool matches =
            r.prefix ? head.path.compare(0, r.path.size(), r.path) == 0 : head.path == r.path;
        if (!matches) {
            continue;
        }
        // The path exists under another method: GET and POST routes build "GET, POST" for the
        // Allow header.
        if (r.method != method) {
            allowed += (allowed.empty() ? "" : ", ") + r.method;
            continue;
        }
        // For "/a/b/c" the prefix "/a/b/" (5 characters) beats "/a/" (3), whichever was added
        // first; between equals the earlier route stays.
        const bool better = !best || (best->prefix && !r.prefix) ||
                            (best->prefix && r.prefix && r.path.size() > best->path.size());
        if (better) {
            best = &r;
        }
    }
    if (best) {
        return best->factory(std::move(head));
    }
    if (!allowed.empty()) {
        // The list is captured by copy because the reader outlives this call.
        return answering([allowed](const HttpRequest&) {
            HttpResponse r;
            r.status = 405;
            r.body = "Method not allowed\n";
            r.headers.emplace_back("Allow", allowed);
            return r;
        })(std::move(head));
    }
    if (m_notFound) {
        return answering(m_notFound)(std::move(head));
    }
    return answering([](const HttpRequest&) {
        HttpResponse r;
        r.status = 404;
        r.body = "Not found\n";
        return r;
    })(std::move(head));
}

} // namespace kerbo
