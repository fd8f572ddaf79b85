// SPDX-License-Identifier: GPL-3.0-or-later
#include "webloginhandler.h"

#include "apireply.h"
#include "formdata.h"
#include "htmlpage.h"
#include "loginhandler.h"
#include "passwordhasher.h"
#include "utf8.h"
#include "websessions.h"

namespace kerbo {

// Serves log-in and log-out to browsers through plain form posts, answering with a page or a
// redirect. The form goes out with a token in a hidden field and a matching cookie in the header,
// and a post has to pass the token check before its password is looked at. The password check
// itself is handed to the login handler together with the responder and two callbacks, which turn
// its outcome into a redirect with a session cookie or into the form again. Log-out checks a token
// against the open session instead.
HttpResponse WebLoginHandler::formPage(int status, const std::string& email,
                                       const std::string& error) const
{
    const auto [token, cookie] = m_sessions.formToken();
    std::string content = "<div class=\"card\"><h1>Log in</h1>";
    if (!error.empty()) {
        content += "<p class=\"error\" role=\"alert\">" + htmlEscape(error) + "</p>";
    }
    content += R"html(<form method="post" action="/login">
<input type="hidden" name="csrf" value=")html" +
               token + R"html(">
<label for="email">E-mail</label>
<input id="email" name="email" type="email" autocomplete="username" required value=")html";
    // The address is text the client typed, and an unescaped quote in it would end the attribute
    // early.
    content += htmlEscape(email);
    content += R"html(">
<label for="password">Password</label>
<input id="password" name="password" type="password" autocomplete="current-password" required>
<button type="submit">Log in</button>
</form></div>)html";
    HttpResponse page = htmlPage(status, "Log in", content);
    page.headers.emplace_back("Set-Cookie", cookie);
    // The page carries a form token and perhaps a typed address, so no cache may keep a copy and
    // show it later.
    page.headers.emplace_back("Cache-Control", "no-store");
    return page;
}

HttpResponse WebLoginHandler::form(const HttpRequest& request)
{
    if (m_sessions.user(request)) {
        return seeOther("/gallery");
    }
    return formPage(200, {}, {});
}

void WebLoginHandler::submit(const HttpRequest& request, Responder respond)
{
    const auto fields = FormData::parse(request.body);
    if (!fields) {
        respond(formPage(400, {}, "The form could not be read. Please try again."));
        return;
    }
    const std::string email = utf8::sanitize(fields->value("email"));
    if (!WebSessions::formTokenMatches(request, fields->value("csrf"))) {
        respond(formPage(403, email,
                         "This form has expired or did not come from this service. Please try "
                         "again."));
        return;
    }
    const std::string password = fields->value("password");
    // Answered like a wrong password, but without making an attempt at the login handler.
    if (email.empty() || password.empty()) {
        respond(formPage(200, email, messages::kWrongLogin));
        return;
    }
    LoginHandler::Answers answers;
    answers.accepted = [this](const Account& account) {
        HttpResponse next = seeOther("/gallery");
        next.headers.emplace_back("Set-Cookie", m_sessions.open(account.id));
        next.logNote = "web log-in of " + account.email;
        return next;
    };
    // The address is captured by value because the answer may come from the hash pool after this
    // method has returned.
    answers.refused = [this, email](const std::string& refusal) {
        // The refusal's text picks the status. Whatever is not one of the three messages named
        // here becomes 429, so a new kind of refusal needs its own case.
        const int status = refusal == messages::kWrongLogin ? 200
                           : refusal == messages::kBusy     ? 503
                           : refusal == messages::kInternal ? 500
                                                            : 429;
        return formPage(status, email, refusal);
    };
    m_login.attempt(email, PasswordHasher::digestOfTyped(password), request.peer,
                    std::move(answers), std::move(respond));
}

HttpResponse WebLoginHandler::logout(const HttpRequest& request)
{
    const auto user = m_sessions.user(request);
    const auto fields = FormData::parse(request.body);
    // Tested before the form, so a log-out without a session just leads to the log-in page, even
    // when its body is unreadable.
    if (!user) {
        return seeOther("/login");
    }
    if (!fields || !WebSessions::csrfMatches(*user, fields->value("csrf"))) {
        return htmlPage(403, "Refused",
                        "<div class=\"card\"><h1>Refused</h1><p>This form did not come from "
                        "this service's page. Please <a href=\"/gallery\">go back</a> and try "
                        "again.</p></div>");
    }
    HttpResponse next = seeOther("/login");
    next.headers.emplace_back("Set-Cookie", m_sessions.close(*user));
    return next;
}

} // namespace kerbo
