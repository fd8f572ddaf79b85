// SPDX-License-Identifier: GPL-3.0-or-later
#include "pageshandler.h"

#include "htmlpage.h"

namespace kerbo {

// Builds the service's fixed pages, its style sheet and the answer for unknown addresses. The HTML
// answers put a card written here into the page that htmlPage makes, while the style sheet and the
// API's 404 fill an HttpResponse by hand. The methods are static and keep no state, so they can be
// called in any order, and notFound is the only one that reads its request.
HttpResponse PagesHandler::home(const HttpRequest&)
{
    return htmlPage(200, "Screenshots for your team", R"html(<div class="card">
<h1>Kerbo</h1>
<p>This is a Kerbo service: capture the screen, a region or a window with Kerbo, annotate the
picture and share it with one address.</p>
<p><a href="/signup">Create an account</a>, enter its e-mail and password in Kerbo's settings,
and press <strong>Ctrl+Super+R</strong> to grab a region.</p>
<p>Read the <a href="/help">help</a> to get started.</p>
</div>)html");
}

HttpResponse PagesHandler::help(const HttpRequest&)
{
    // The text is one raw literal that runs to the closing )html", so quotes and line breaks in it
    // need no escaping.
    return htmlPage(200, "Help", R"html(<div class="card">
<h1>Using Kerbo</h1>
<p>Kerbo lives in the tray. Grab the screen with a hot key:</p>
<ul>
<li><strong>Ctrl+Super+D</strong>: the whole screen</li>
<li><strong>Ctrl+Super+R</strong>: a region you choose</li>
<li><strong>Ctrl+Super+W</strong>: the window in front</li>
</ul>
<p>The editor covers the screen. Draw with the pen, arrows and rectangles, add text notes, undo
and redo every step and drag a rectangle to crop. Press <strong>Escape</strong> when you are
done: the upload dialog logs in to this service, lets you give the picture a title, a
description and a group, and uploads it. You get an address to copy or open; anyone with the
address can see the screenshot.</p>
<h2>Your account</h2>
<p>Enter your e-mail and password in Kerbo's <em>Settings</em>. No account yet?
<a href="/signup">Sign up</a>. Forgot the password? See <a href="/forgot">here</a>.</p>
<h2>Saving without uploading</h2>
<p>The upload dialog can also save the picture as a PNG file or copy it to the clipboard.</p>
</div>)html");
}

HttpResponse PagesHandler::forgot(const HttpRequest&)
{
    // The text says how passwords are kept and that a change ends the old sessions, so it must
    // stay in step with what the server does.
    return htmlPage(200, "Forgot your password?", R"html(<div class="card">
<h1>Forgot your password?</h1>
<p>Passwords on this service are stored only as salted hashes, so nobody can look yours up.
Ask the administrator of this service to set a new one. On the server, the administrator
runs:</p>
<pre>kerbo-server user passwd --data DIR --email you@example.com</pre>
<p>and types the new password. Every session opened with the old password ends. Then enter
the new password in Kerbo's settings.</p>
</div>)html");
}

HttpResponse PagesHandler::style(const HttpRequest&)
{
    HttpResponse r;
    r.contentType = "text/css; charset=utf-8";
    r.body = std::string(styleSheet());
    // A browser may reuse its copy for 3600 seconds, so a changed sheet can take an hour to show.
    r.headers.emplace_back("Cache-Control", "public, max-age=3600");
    return r;
}

HttpResponse PagesHandler::notFound(const HttpRequest& request)
{
    // API callers get a line of text instead of a page. A path shorter than six characters is no
    // error for compare: "/api2/x" matches, "/api2" does not and gets the page.
    if (request.path.compare(0, 6, "/api2/") == 0) {
        HttpResponse r;
        r.status = 404;
        r.body = "Not found\n";
        return r;
    }
    return htmlPage(404, "Not found",
                    "<div class=\"card\"><h1>Not found</h1><p>There is nothing at this "
                    "address. Try the <a href=\"/\">start page</a>.</p></div>");
}

} // namespace kerbo
