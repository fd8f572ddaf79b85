// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenshothandler.h"

#include "htmlpage.h"
#include "picturefiles.h"
#include "store.h"
#include "thumbnailhandler.h"

#include <ctime>

namespace kerbo {

namespace {

// Answers for one uploaded screenshot, either with its HTML page or with the picture itself. The
// handler cuts the id out of the path, checks its form, then asks the store for the record, and an
// id that fails any of these steps gets the same 404 page. Only then do the two kinds of answer
// part: the picture goes through pictureResponse, the page is put together from the record.
HttpResponse notFoundPage()
{
    return htmlPage(404, "Not found",
                    "<div class=\"card\"><h1>Not found</h1><p>There is no screenshot at this "
                    "address. It may have been mistyped.</p></div>");
}

} // namespace

HttpResponse ScreenshotHandler::handle(const HttpRequest& request)
{
    // The path must start with kPrefix; substr throws on one shorter than the prefix.
    std::string id = request.path.substr(kPrefix.size());
    constexpr std::string_view kPng = ".png";
    // The size must exceed the suffix, so a bare ".png" is not taken for a picture with an empty
    // id.
    const bool picture =
        id.size() > kPng.size() && id.compare(id.size() - kPng.size(), kPng.size(), kPng) == 0;
    if (picture) {
        id.resize(id.size() - kPng.size());
    }
    if (!PictureFiles::isValidId(id)) {
        return notFoundPage();
    }
    const std::optional<ScreenshotRecord> record = m_store.screenshot(id);
    const auto now = std::int64_t(std::time(nullptr));
    // An expired screenshot is gone from that moment, before its data is removed.
    if (!record || record->expired(now)) {
        return notFoundPage();
    }
    if (picture) {
        HttpResponse r = pictureResponse(request, id, "p");
        // The browser's copy still holds, so the stored picture is not opened at all.
        if (r.status == 304) {
            return r;
        }
        StoredPicture stored = m_store.picture(id);
        // The picture can vanish between the record's lookup and this one.
        if (!stored.found) {
            return notFoundPage();
        }
        r.file = std::move(stored.file);
        r.source = std::move(stored.pieces);
        return r;
    }
    const std::string title = record->title.empty() ? "Screenshot" : record->title;
    std::string content = "<article class=\"shot\"><h1>" + htmlEscape(title) + "</h1>";
    // The links are relative: on /s/abc, "abc.png" leads to /s/abc.png, which this handler answers
    // with the picture.
    content += "<a href=\"" + id + ".png\"><img src=\"" + id + ".png\" alt=\"" + htmlEscape(title) +
               "\" width=\"" + std::to_string(record->width) + "\" height=\"" +
               std::to_string(record->height) + "\"></a>";
    if (!record->description.empty()) {
        content += "<p class=\"description\">" + htmlEscape(record->description) + "</p>";
    }
    content += "<p class=\"meta\">" + std::to_string(record->width) + " &times; " +
               std::to_string(record->height) + " pixels &middot; uploaded " +
               formatTime(record->createdAt) +
               (record->expiresAt != 0 ? " &middot; expires " + formatTime(record->expiresAt)
                                       : std::string()) +
               " &middot; <a href=\"" + id + ".png\" download>Download</a></p></article>";
    return htmlPage(200, title, content);
}

} // namespace kerbo
