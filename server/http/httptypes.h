#pragma once

#include <filesystem>
#include <map>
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

struct HttpResponse
{
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // When set, the file's content is sent in place of `body`.
    std::filesystem::path file;
    // A note for the access log (never a secret).
    std::string logNote;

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

} // namespace kerbo
