// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kerbo {

// Takes one request's body as it arrives and answers the request. The connection hands over
// the pieces in order, then calls finish() once; it counts held() against the memory the
// service may spend on bodies.
class RequestReader
{
public:
    virtual ~RequestReader() = default;

    // The next piece of the body. An answer ends the request early (a refusal): the rest of
    // the body is not read.
    virtual std::optional<HttpResponse> take(std::string_view piece) = 0;
    // The whole body has arrived: the answer goes to `respond`, now or later.
    virtual void finish(Responder respond) = 0;
    // Bytes of the request this reader keeps in memory now.
    virtual std::uint64_t held() const = 0;
    // Whether the sender has shown who it is. Until then the request's memory comes out of the
    // small share that requests of unknown senders may hold together.
    virtual bool authenticated() const { return false; }
};

// Keeps the whole body (the connection bounds its size) and hands the request to a handler.
class BufferedReader : public RequestReader
{
public:
    using Handler = std::function<void(const HttpRequest&, Responder)>;

    BufferedReader(HttpRequest request, Handler handler)
        : m_request(std::move(request))
        , m_handler(std::move(handler))
    {}

    std::optional<HttpResponse> take(std::string_view piece) override
    {
        m_request.body.append(piece);
        return std::nullopt;
    }
    void finish(Responder respond) override { m_handler(m_request, std::move(respond)); }
    std::uint64_t held() const override { return m_request.body.size(); }

private:
    HttpRequest m_request;
    Handler m_handler;
};

} // namespace kerbo
