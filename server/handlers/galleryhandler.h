// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

#include <cstdint>
#include <string>

namespace kerbo {

class Store;
class WebSessions;
class WorkPool;

// GET /gallery: the signed-in account's screenshots, newest first, a page at a time, each
// with its thumbnail, title, date, expiry, address to copy and a delete button; POST
// /gallery/delete deletes one (on the upload pool); /gallery.js copies addresses and asks
// before a delete.
class GalleryHandler
{
public:
    static constexpr int kPerPage = 24;

    GalleryHandler(Store& store, WebSessions& sessions, WorkPool& pool, std::string publicUrl,
                   std::uint64_t defaultQuota)
        : m_store(store)
        , m_sessions(sessions)
        , m_pool(pool)
        , m_publicUrl(std::move(publicUrl))
        , m_defaultQuota(defaultQuota)
    {}

    HttpResponse page(const HttpRequest& request);
    void remove(const HttpRequest& request, Responder respond);
    static HttpResponse script(const HttpRequest& request);

private:
    HttpResponse removeNow(const HttpRequest& request);

    Store& m_store;
    WebSessions& m_sessions;
    WorkPool& m_pool;
    std::string m_publicUrl;
    std::uint64_t m_defaultQuota;
};

} // namespace kerbo
