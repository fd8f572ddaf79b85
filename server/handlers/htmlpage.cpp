// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmlpage.h"

#include "utf8.h"

#include <ctime>

namespace kerbo {

// Supplies the building blocks of the HTML answers: text escaping, time formatting, the redirect
// after a form, the common page frame and its style sheet. The frame escapes its title but inserts
// the content and head markup untouched, so callers must run any outside text through htmlEscape
// before they build their markup. None of the functions keeps state between calls, so they can run
// on several threads at once.
std::string htmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Sanitizing comes first, so the loop works on repaired text. Going byte by byte is fine for
    // UTF-8, since the bytes of a multi-byte character are all 0x80 or above and never equal one
    // of the characters below.
    for (char c : utf8::sanitize(text)) {
        switch (c) {
        // Each input character is looked at once, so the ampersands added here are not escaped
        // again: `<b>` becomes `&lt;b&gt;`. Running the function twice over the same text would
        // double them.
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        // Both kinds of quotes are replaced, so the result also fits inside a quoted attribute
        // value, as the gallery's hidden fields need.
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Takes seconds since the Unix epoch and prints them in UTC whatever the server's time zone; 86460
// gives "1970-01-02 00:01 UTC". Seconds are dropped, not rounded.
std::string formatTime(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    // The reentrant form fills a local struct; plain gmtime shares one static buffer between
    // threads.
    std::tm utc{};
    gmtime_r(&t, &utc);
    // A four-digit year makes 20 characters and the terminator, so 32 bytes leave room to spare.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

// Status 303 makes the browser follow with GET even after a POST, so reloading the next page does
// not send the form again. The location goes into the header as given, so callers must pass one
// already encoded and without line breaks.
HttpResponse seeOther(const std::string& location)
{
    HttpResponse r;
    r.status = 303;
    r.headers.emplace_back("Location", location);
    r.headers.emplace_back("Cache-Control", "no-store");
    return r;
}

// The title is plain text, while the content and head parts are finished HTML. The stylesheet and
// navigation links start at the root, so the frame works at any path depth.
HttpResponse htmlPage(int status, std::string_view title, std::string_view contentHtml,
                      std::string_view headHtml)
{
    std::string page;
    // The extra 1024 bytes are an estimate for the frame, only to spare reallocations; a longer
    // page simply grows the string.
    page.reserve(contentHtml.size() + 1024);
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    // Callers pass the title unescaped; one already escaped would show its entities as text, with
    // `&amp;` turning into `&amp;amp;`.
    page += htmlEscape(title);
    page += " &middot; Kerbo</title>\n<link rel=\"stylesheet\" href=\"/style.css\">\n";
    page += headHtml;
    page += "</head>\n<body>\n<header><a class=\"brand\" href=\"/\">Kerbo</a>\n<nav><a "
            "href=\"/gallery\">Your screenshots</a><a href=\"/help\">Help</a><a "
            "href=\"/signup\">Sign up</a></nav></header>\n<main>\n";
    page += contentHtml;
    page += "\n</main>\n<footer>kerbo-server</footer>\n</body>\n</html>\n";
    return HttpResponse::html(status, std::move(page));
}

// The view points at a string literal, which lives as long as the program, so callers may keep it
// without copying.
std::string_view styleSheet()
{
    // Order matters in this sheet: between selectors of equal weight the later rule wins, so each
    // dark variant follows its light rule and the narrow-screen block comes last. The class names
    // are shared with the page markup, so a rename has to be made in both places. The general
    // `form` and `button` rules also reach the gallery, where the `.actions` rules undo their
    // width limit and top margin.
    return R"css(:root { color-scheme: light dark; --accent: #2563eb; --muted: #6b7280; }
* { box-sizing: border-box; }
body { margin: 0; font: 16px/1.5 system-ui, -apple-system, "Segoe UI", sans-serif;
       background: #f6f7f9; color: #111827; }
@media (prefers-color-scheme: dark) { body { background: #111318; color: #e5e7eb; } }
header { display: flex; align-items: center; justify-content: space-between;
         padding: 0.75rem 1.5rem; background: #1f2937; }
header a { color: #f9fafb; text-decoration: none; }
header nav a { margin-left: 1.25rem; opacity: 0.85; }
header nav a:hover { opacity: 1; }
.brand { font-weight: 700; font-size: 1.2rem; letter-spacing: 0.02em; }
main { max-width: 60rem; margin: 2rem auto; padding: 0 1.5rem; }
footer { text-align: center; color: var(--muted); font-size: 0.85rem; padding: 2rem 0; }
h1 { font-size: 1.6rem; margin: 0 0 1rem; overflow-wrap: anywhere; }
a { color: var(--accent); }
code, pre { font-family: ui-monospace, "DejaVu Sans Mono", monospace; font-size: 0.9em; }
pre { background: rgba(127, 127, 127, 0.12); padding: 0.75rem 1rem; border-radius: 6px;
      overflow-x: auto; }
.card { background: rgba(255, 255, 255, 0.8); border: 1px solid rgba(127, 127, 127, 0.25);
        border-radius: 10px; padding: 1.5rem; }
@media (prefers-color-scheme: dark) { .card { background: rgba(255, 255, 255, 0.04); } }
.shot img { display: block; max-width: 100%; height: auto; margin: 0 auto;
            border-radius: 6px; box-shadow: 0 2px 12px rgba(0, 0, 0, 0.25); }
.description { white-space: pre-wrap; overflow-wrap: anywhere; margin-top: 1.25rem; }
.meta { color: var(--muted); font-size: 0.9rem; margin-top: 1rem; }
form { max-width: 24rem; }
label { display: block; margin: 1rem 0 0.25rem; font-weight: 600; }
input { width: 100%; padding: 0.55rem 0.7rem; font: inherit; border-radius: 6px;
        border: 1px solid rgba(127, 127, 127, 0.5); background: transparent; color: inherit; }
button { margin-top: 1.5rem; padding: 0.6rem 1.4rem; font: inherit; font-weight: 600;
         color: #fff; background: var(--accent); border: 0; border-radius: 6px; cursor: pointer; }
.error { color: #b91c1c; background: rgba(220, 38, 38, 0.1); padding: 0.6rem 0.9rem;
         border-radius: 6px; }
.ok { color: #166534; background: rgba(22, 163, 74, 0.12); padding: 0.6rem 0.9rem;
      border-radius: 6px; }
@media (prefers-color-scheme: dark) { .ok { color: #86efac; } .error { color: #fca5a5; } }
button.secondary { margin-top: 0; color: inherit; background: transparent;
                   border: 1px solid rgba(127, 127, 127, 0.5); }
button.danger { color: #b91c1c; background: transparent; border: 1px solid rgba(185, 28, 28, 0.5); }
@media (prefers-color-scheme: dark) { button.danger { color: #fca5a5; } }
.gallery-head { display: flex; flex-wrap: wrap; gap: 1rem; align-items: flex-start;
                justify-content: space-between; margin-bottom: 1.25rem; }
.gallery-head h1 { margin-bottom: 0.25rem; }
.gallery-head .meta { margin: 0; }
.gallery { list-style: none; margin: 0; padding: 0; display: grid; gap: 1.25rem;
           grid-template-columns: repeat(auto-fill, minmax(17rem, 1fr)); }
.item { display: flex; flex-direction: column; min-width: 0; padding: 0.75rem;
        background: rgba(255, 255, 255, 0.8); border: 1px solid rgba(127, 127, 127, 0.25);
        border-radius: 10px; }
@media (prefers-color-scheme: dark) { .item { background: rgba(255, 255, 255, 0.04); } }
.thumb { display: flex; align-items: center; justify-content: center; aspect-ratio: 16 / 10;
         background: rgba(127, 127, 127, 0.12); border-radius: 6px; overflow: hidden; }
.thumb img { display: block; max-width: 100%; max-height: 100%; width: auto; height: auto; }
.item h2 { font-size: 1.05rem; margin: 0.6rem 0 0; overflow-wrap: anywhere; }
.item h2 a { color: inherit; text-decoration: none; }
.item .meta { margin: 0.25rem 0 0.6rem; font-size: 0.85rem; }
.actions { display: flex; flex-wrap: wrap; gap: 0.5rem; margin-top: auto; }
.actions input.link { flex: 1 1 100%; font-size: 0.85rem; padding: 0.4rem 0.5rem; }
.actions button { margin-top: 0; padding: 0.45rem 0.9rem; font-size: 0.9rem; }
.actions form { max-width: none; margin-left: auto; }
.pages { display: flex; justify-content: space-between; align-items: center; margin-top: 1.5rem; }
@media (max-width: 30rem) { main { padding: 0 0.75rem; margin-top: 1rem; }
  header { padding: 0.75rem; } header nav a { margin-left: 0.75rem; }
  .gallery { grid-template-columns: 1fr; } }
)css";
}

} // namespace kerbo
