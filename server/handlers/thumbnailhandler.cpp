// SPDX-License-Identifier: GPL-3.0-or-later
#include "thumbnailhandler.h"

#include "htmlpage.h"
#include "log.h"
#include "picturefiles.h"
#include "store.h"
#include "workpool.h"

#include <ctime>

namespace kerbo {

namespace {

// Serves thumbnails in stages, so that the calling thread waits on neither the store nor the
// picture work. The handle method checks the address and posts serve to the lookup pool; serve
// checks the record, the browser's tag and the cache, and only when these give no answer posts
// make to the second pool. There the thumbnail is read from the store, or made and stored, and put
// into the cache. The cache is shared by the jobs of both pools and guards itself with a mutex.
HttpResponse notFound()
{
    return htmlPage(404, "Not found",
                    "<div class=\"card\"><h1>Not found</h1><p>There is no screenshot at this "
                    "address.</p></div>");
}

HttpResponse busy()
{
    HttpResponse r = htmlPage(503, "Busy",
                              "<div class=\"card\"><h1>Busy</h1><p>The service is busy. Please "
                              "try again in a moment.</p></div>");
    r.headers.emplace_back("Retry-After", "1");
    return r;
}

} // namespace

// Returns a copy taken under the lock, so a later eviction cannot touch what the caller holds.
std::optional<std::string> ThumbnailCache::find(const std::string& id)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_index.find(id);
    if (it == m_index.end()) {
        return std::nullopt;
    }
    // Moving the entry to the front keeps its iterator valid, so the index needs no update.
    m_entries.splice(m_entries.begin(), m_entries, it->second);
    return it->second->second;
}

void ThumbnailCache::put(const std::string& id, std::string png)
{
    // A thumbnail larger than the whole cache would push out everything, itself included.
    if (png.size() > m_maxBytes) {
        return;
    }
    std::lock_guard lock(m_mutex);
    // Two jobs may have made the same thumbnail; a second list entry would leave the first without
    // an index.
    if (m_index.count(id)) {
        return;
    }
    m_bytes += png.size();
    m_entries.emplace_front(id, std::move(png));
    m_index[id] = m_entries.begin();
    // The new entry is at the front and fits alone, so the loop stops before reaching it.
    while (m_bytes > m_maxBytes) {
        m_bytes -= m_entries.back().second.size();
        m_index.erase(m_entries.back().first);
        m_entries.pop_back();
    }
}

std::size_t ThumbnailCache::bytes() const
{
    std::lock_guard lock(m_mutex);
    return m_bytes;
}

HttpResponse pictureResponse(const HttpRequest& request, const std::string& id,
                             std::string_view kind)
{
    // Kind "t" and id "abc" give "t-abc" in quotes, so picture and thumbnail tags differ. The
    // header must equal the tag exactly; anything else gets a full answer.
    const std::string tag = "\"" + std::string(kind) + "-" + id + "\"";
    HttpResponse r;
    r.contentType = "image/png";
    if (request.header("if-none-match") == tag) {
        r.status = 304;
    }
    r.headers.emplace_back("Cache-Control", "no-cache");
    r.headers.emplace_back("ETag", tag);
    return r;
}

void ThumbnailHandler::handle(const HttpRequest& request, Responder respond)
{
    std::string id = request.path.substr(kPrefix.size());
    constexpr std::string_view kPng = ".png";
    if (id.size() <= kPng.size() || id.compare(id.size() - kPng.size(), kPng.size(), kPng) != 0) {
        respond(notFound());
        return;
    }
    id.resize(id.size() - kPng.size());
    if (!PictureFiles::isValidId(id)) {
        respond(notFound());
        return;
    }
    if (!m_lookups.post([this, request, id, respond] { serve(request, id, respond); })) {
        respond(busy());
    }
}

void ThumbnailHandler::serve(const HttpRequest& request, const std::string& id, Responder respond)
{
    const auto record = m_store.screenshot(id);
    // Comes before the tag and the cache, which would otherwise still answer for an expired
    // screenshot.
    if (!record || record->expired(std::int64_t(std::time(nullptr)))) {
        respond(notFound());
        return;
    }
    HttpResponse response = pictureResponse(request, id, "t");
    if (response.status == 304) {
        respond(std::move(response));
        return;
    }
    if (auto cached = m_cache.find(id)) {
        response.body = std::move(*cached);
        respond(std::move(response));
        return;
    }
    const bool queued = m_pool.post([this, id, respond, response = std::move(response)]() mutable {
        HttpResponse made = make(id);
        // Only a real thumbnail takes over the tag and caching headers; a 404 must not carry them.
        if (made.status == 200) {
            made.headers = response.headers;
        }
        respond(std::move(made));
    });
    if (!queued) {
        respond(busy());
    }
}

HttpResponse ThumbnailHandler::make(const std::string& id)
{
    std::optional<std::string> png = m_store.thumbnail(id);
    if (!png) {
        const StoredPicture picture = m_store.picture(id);
        if (!picture.found) {
            return notFound();
        }
        // The store hands the picture out in pieces or as a file, and the maker reads either.
        png = picture.pieces ? m_maker.fromPieces([&] { return picture.pieces->next(); })
                             : m_maker.fromFile(picture.file);
        if (!png) {
            // Deleted while it was read, or a picture the maker cannot read.
            return notFound();
        }
        m_store.putThumbnail(id, *png);
    }
    // The cache takes a copy, so this must precede the move into the body.
    m_cache.put(id, *png);
    HttpResponse r;
    r.contentType = "image/png";
    r.body = std::move(*png);
    return r;
}

} // namespace kerbo
