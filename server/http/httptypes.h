// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kerbo {

// A request as the handlers see it, free of the network library's types.
struct HttpRequest
{
    std::string method;
    std::string path;  // as sent, without the query
    std::string query; // as sent, after the "?"
    std::string body;
    std::string peer;
    std::map<std::string, std::string> headers; // names in lower case

    std::string header(const std::string& lowerCaseName) const
    {
        const auto it = headers.find(lowerCaseName);
        return it == headers.end() ? std::string() : it->second;
    }
};

// A body sent piece by piece as the client takes it, so that only one piece is held at a time
// (a picture kept in the database). next() may wait for the store: the connection calls it on
// a lookup thread, never on its own.
class BodySource
{
public:
    virtual ~BodySource() = default;
    // The whole body's length, sent ahead as Content-Length.
    virtual std::uint64_t size() const = 0;
    // The next piece; empty once the body is complete. Throws when the rest cannot be had
    // (the connection is then closed, the body cut short).
    virtual std::string next() = 0;
};

struct HttpResponse
{
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // When set, the file's content is sent in place of `body`.
    std::filesystem::path file;
    // When set, its pieces are sent in place of `body`.
    std::shared_ptr<BodySource> source;
    // A note for the access log (never a secret).
    std::string logNote;
    // The request was turned away (whatever the status): a flood of them is summed up in the
    // log rather than written line by line.
    bool refusal = false;

    static HttpResponse xml(std::string document)
    {
        HttpResponse r;
        r.contentType = "application/xml; charset=utf-8";
        r.body = std::move(document);
        return r;
    }
    static HttpResponse html(int status, std::string page)
    {
        HttpResponse r;
        r.status = status;
        r.contentType = "text/html; charset=utf-8";
        r.body = std::move(page);
        return r;
    }
};

// Sends the answer to one request, from any thread. Only the first call counts; when every copy
// is gone without a call (a job that threw, or never ran), the fallback is sent, so a
// connection never waits for an answer that cannot come.
class Responder
{
public:
    using Send = std::function<void(HttpResponse)>;

    Responder(Send send, HttpResponse fallback)
        : m_state(std::make_shared<State>(std::move(send), std::move(fallback)))
    {}

    void operator()(HttpResponse response) const
    {
        if (!m_state->done.exchange(true)) {
            m_state->send(std::move(response));
        }
    }

private:
    struct State
    {
        State(Send s, HttpResponse f)
            : send(std::move(s))
            , fallback(std::move(f))
        {}
        ~State()
        {
            if (!done.exchange(true)) {
                send(std::move(fallback));
            }
        }
        Send send;
        HttpResponse fallback;
        std::atomic<bool> done{false};
    };
    std::shared_ptr<State> m_state;
};

} // namespace kerbo
