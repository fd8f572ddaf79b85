// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"
#include "thumbnailmaker.h"

#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kerbo {

class Log;
class Store;
class WorkPool;

// The thumbnails that recently went out, up to a number of bytes; the least recently used go
// first.
class ThumbnailCache
{
public:
    explicit ThumbnailCache(std::size_t maxBytes)
        : m_maxBytes(maxBytes)
    {}

    std::optional<std::string> find(const std::string& id);
    void put(const std::string& id, std::string png);
    std::size_t bytes() const;

private:
    using Entry = std::pair<std::string, std::string>;
    std::size_t m_maxBytes;
    mutable std::mutex m_mutex;
    std::list<Entry> m_entries; // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_index;
    std::size_t m_bytes = 0;
};

// GET /t/{id}.png: the gallery's small copy of a picture. It is made once, on a pool of its
// own (a few rows of the picture in memory each), kept in the store beside the screenshot
// and in a bounded cache; whether the screenshot still exists is checked at every request,
// so a deleted or expired one is never served from the cache.
class ThumbnailHandler
{
public:
    static constexpr std::string_view kPrefix = "/t/";
    static constexpr std::size_t kCacheBytes = 16u << 20;

    // Whether the screenshot exists is asked on `lookups`, thumbnails are made on `makers`.
    ThumbnailHandler(Store& store, WorkPool& lookups, WorkPool& makers, Log& log)
        : m_store(store)
        , m_lookups(lookups)
        , m_pool(makers)
        , m_log(log)
        , m_cache(kCacheBytes)
    {}

    void handle(const HttpRequest& request, Responder respond);

private:
    void serve(const HttpRequest& request, const std::string& id, Responder respond);
    HttpResponse make(const std::string& id);

    Store& m_store;
    WorkPool& m_lookups;
    WorkPool& m_pool;
    Log& m_log;
    ThumbnailMaker m_maker;
    ThumbnailCache m_cache;
};

// The answer with a picture or thumbnail that never changes while it exists: browsers ask
// again each time (answered "not modified" from its tag), so a deleted one is gone at once.
HttpResponse pictureResponse(const HttpRequest& request, const std::string& id,
                             std::string_view kind);

} // namespace kerbo
