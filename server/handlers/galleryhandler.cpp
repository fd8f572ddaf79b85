// SPDX-License-Identifier: GPL-3.0-or-later
#include "galleryhandler.h"

#include "formdata.h"
#include "htmlpage.h"
#include "picturefiles.h"
#include "store.h"
#include "thumbnailmaker.h"
#include "websessions.h"
#include "workpool.h"

#include <charconv>
#include <ctime>

namespace kerbo {

namespace {

// Builds the signed-in account's gallery page, handles its delete forms and serves the script
// behind its buttons. The page puts the session's token, the screenshot id and the page number
// into each delete form; removeNow reads the same three fields back on the pool, then redirects to
// the gallery with a `done` value that the page turns into a message. Both directions read the
// page number through the same lenient parser, where anything but a whole positive number means
// page 1.
int pageNumber(const std::string& text)
{
    int page = 1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), page);
    return ec == std::errc() && end == text.data() + text.size() && page > 0 ? page : 1;
}

std::string sizeText(std::int64_t bytes)
{
    // Below 1 MiB the size is rounded up to whole KB, so a single byte shows as 1 KB and only zero
    // bytes show as 0 KB.
    if (bytes < (1 << 20)) {
        return std::to_string((bytes + 1023) / 1024) + " KB";
    }
    // Works in tenths of a MiB with half a unit added for rounding: 1572864 bytes give 16252928 >>
    // 20 = 15, shown as 1.5 MB.
    const std::int64_t tenths = (bytes * 10 + (1 << 19)) >> 20;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

HttpResponse refused()
{
    return htmlPage(403, "Refused",
                    "<div class=\"card\"><h1>Refused</h1><p>This form did not come from this "
                    "service's page. Please <a href=\"/gallery\">go back</a> and try "
                    "again.</p></div>");
}

// Only the value is escaped; the name goes in as it is, so it must be a plain literal.
std::string hidden(const char* name, const std::string& value)
{
    return std::string("<input type=\"hidden\" name=\"") + name + "\" value=\"" +
           htmlEscape(value) + "\">";
}

} // namespace

HttpResponse GalleryHandler::page(const HttpRequest& request)
{
    const auto user = m_sessions.user(request);
    if (!user) {
        return seeOther("/login");
    }
    const auto query = FormData::parse(request.query);
    // One clock reading serves both the totals and the list, so they agree on which screenshots
    // have expired.
    const auto now = std::int64_t(std::time(nullptr));
    const std::int64_t accountId = user->account.id;
    const Store::Totals totals = m_store.totalsOf(accountId, now);
    const std::int64_t total = totals.shown;
    // Rounds up and keeps at least one page: 49 screenshots at 24 a page give (49 + 23) / 24 = 3,
    // and none give 1.
    const int pages = std::max<int>(1, int((total + kPerPage - 1) / kPerPage));
    // A number past the end falls back to the last page. Deleting the only screenshot on page 3 of
    // 49 leaves 48 and two pages, so the redirect to page 3 shows page 2.
    const int page = std::min(query ? pageNumber(query->value("page")) : 1, pages);
    const auto shots = m_store.screenshotsOf(accountId, now, (page - 1) * kPerPage, kPerPage);
    const std::int64_t used = totals.bytes;
    // kDefaultQuota is a marker in the account, replaced here by the server's configured figure. A
    // result of zero or less leaves the limit out of the text below.
    const std::int64_t quota = user->account.quotaBytes == Account::kDefaultQuota
                                   ? std::int64_t(m_defaultQuota)
                                   : user->account.quotaBytes;

    std::string html;
    html.reserve(4096 + shots.size() * 1536);
    html += "<div class=\"gallery-head\"><div><h1>Your screenshots</h1><p class=\"meta\">";
    html += htmlEscape(user->account.email) + " &middot; " + std::to_string(total) +
            (total == 1 ? " screenshot" : " screenshots") + " &middot; " + sizeText(used);
    html += quota > 0 ? " of " + sizeText(quota) + " used" : std::string(" used");
    html += "</p></div><form method=\"post\" action=\"/logout\">" + hidden("csrf", user->csrf) +
            "<button type=\"submit\" class=\"secondary\">Log out</button></form></div>\n";
    // The value only selects one of two fixed messages and is never written into the page itself.
    const std::string done = query ? query->value("done") : std::string();
    if (done == "deleted") {
        html += "<p class=\"ok\" role=\"status\">The screenshot was deleted.</p>\n";
    } else if (done == "gone") {
        html += "<p class=\"error\" role=\"status\">That screenshot was already gone.</p>\n";
    }
    if (shots.empty()) {
        html += "<div class=\"card\"><p>No screenshots yet. Upload one with Kerbo and it shows "
                "here.</p></div>\n";
    }
    html += "<ul class=\"gallery\">\n";
    for (const ScreenshotRecord& shot : shots) {
        // The address to copy needs the public URL in front to work elsewhere; the links within
        // the page stay relative to the host.
        const std::string address = m_publicUrl + "/s/" + shot.id;
        const std::string title = shot.title.empty() ? "Untitled" : shot.title;
        // The scaled size goes into the img tag so that the browser can lay out the list before
        // the lazily loaded pictures arrive.
        const auto thumb = ThumbnailMaker::fit(shot.width, shot.height);
        html += "<li class=\"item\" id=\"shot-" + shot.id + "\"><a class=\"thumb\" href=\"/s/" +
                shot.id + "\"><img src=\"/t/" + shot.id + ".png\" alt=\"\" width=\"" +
                std::to_string(thumb.width) + "\" height=\"" + std::to_string(thumb.height) +
                "\" loading=\"lazy\"></a>";
        html += "<h2><a href=\"/s/" + shot.id + "\">" + htmlEscape(title) + "</a></h2>";
        html += "<p class=\"meta\">" + formatTime(shot.createdAt) + "<br>" +
                (shot.expiresAt != 0 ? "Expires " + formatTime(shot.expiresAt)
                                     : std::string("Never expires")) +
                "</p>";
        html += "<div class=\"actions\"><input class=\"link\" readonly aria-label=\"Address\" "
                "value=\"" +
                htmlEscape(address) + "\"><button type=\"button\" class=\"copy\" data-copy=\"" +
                htmlEscape(address) + "\">Copy link</button>";
        // Each form carries its own token and the current page, so the delete can be checked and
        // the user brought back to the same place.
        html += "<form class=\"delete\" method=\"post\" action=\"/gallery/delete\">" +
                hidden("csrf", user->csrf) + hidden("id", shot.id) +
                hidden("page", std::to_string(page)) +
                "<button type=\"submit\" class=\"danger\">Delete</button></form></div></li>\n";
    }
    html += "</ul>\n";
    if (pages > 1) {
        html += "<nav class=\"pages\">";
        html += page > 1 ? "<a href=\"/gallery?page=" + std::to_string(page - 1) + "\">Newer</a>"
                         : std::string("<span></span>");
        html += "<span>Page " + std::to_string(page) + " of " + std::to_string(pages) + "</span>";
        html += page < pages
                    ? "<a href=\"/gallery?page=" + std::to_string(page + 1) + "\">Older</a>"
                    : std::string("<span></span>");
        html += "</nav>\n";
    }
    HttpResponse response =
        htmlPage(200, "Your screenshots", html, "<script src=\"/gallery.js\" defer></script>\n");
    // The page holds the account's data and its form token, so no cache may keep a copy.
    response.headers.emplace_back("Cache-Control", "no-store");
    return response;
}

// The job captures the request and responder by value, because it can run after this call has
// returned and the caller's request is gone.
void GalleryHandler::remove(const HttpRequest& request, Responder respond)
{
    // The session, the form's token and the delete all need the store: all of it on the pool.
    const bool queued = m_pool.post([this, request, respond] { respond(removeNow(request)); });
    // The job answers when it was queued; this branch answers when it was not, so a full pool
    // still gets the browser a reply.
    if (!queued) {
        respond(htmlPage(503, "Busy",
                         "<div class=\"card\"><h1>Busy</h1><p>The service is busy. Please try "
                         "again in a moment.</p></div>"));
    }
}

HttpResponse GalleryHandler::removeNow(const HttpRequest& request)
{
    const auto user = m_sessions.user(request);
    if (!user) {
        return seeOther("/login");
    }
    const auto fields = FormData::parse(request.body);
    // Checked before any other field is used. A body that does not parse gets the same 403 as a
    // wrong token.
    if (!fields || !WebSessions::csrfMatches(*user, fields->value("csrf"))) {
        return refused();
    }
    const std::string id = fields->value("id");
    // Parsing and printing the number again means only a positive integer reaches the Location
    // header; "abc" becomes page=1.
    const std::string back = "/gallery?page=" + std::to_string(pageNumber(fields->value("page")));
    // The id is checked first, so a malformed one never reaches the store. Passing the account id
    // ties the deletion to its owner, and every outcome other than Deleted is reported as "gone".
    const bool deleted = PictureFiles::isValidId(id) &&
                         m_store.deleteScreenshot(id, user->account.id) == DeleteOutcome::Deleted;
    HttpResponse next = seeOther(back + (deleted ? "&done=deleted" : "&done=gone"));
    if (deleted) {
        next.logNote = "delete " + id + " by " + user->account.email + " on the web";
    }
    return next;
}

// The script listens on the document, so one handler serves all the buttons. The clipboard API
// exists only in secure contexts; without it, or when the write is rejected, the script selects
// the address field beside the button and copies that. It finds its elements by the classes
// `copy`, `link` and `delete`, which must match the markup built in page.
HttpResponse GalleryHandler::script(const HttpRequest&)
{
    HttpResponse r;
    r.contentType = "text/javascript; charset=utf-8";
    r.body = R"js("use strict";
document.addEventListener("click", (event) => {
  const button = event.target.closest("button.copy");
  if (!button) {
    return;
  }
  const done = () => {
    button.textContent = "Copied";
    setTimeout(() => { button.textContent = "Copy link"; }, 2000);
  };
  const byHand = () => {
    const input = button.parentElement.querySelector("input.link");
    input.select();
    document.execCommand("copy");
    done();
  };
  if (navigator.clipboard && window.isSecureContext) {
    navigator.clipboard.writeText(button.dataset.copy).then(done, byHand);
  } else {
    byHand();
  }
});
document.addEventListener("submit", (event) => {
  if (event.target.matches("form.delete") &&
      !window.confirm("Delete this screenshot? Its address stops working at once.")) {
    event.preventDefault();
  }
});
)js";
    return r;
}

} // namespace kerbo
