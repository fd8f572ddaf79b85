// SPDX-License-Identifier: GPL-3.0-or-later
#include "signuphandler.h"

#include "accountmanager.h"
#include "apireply.h"
#include "clientaddress.h"
#include "formdata.h"
#include "htmlpage.h"
#include "log.h"
#include "signuplimiter.h"
#include "utf8.h"
#include "workpool.h"

namespace kerbo {

// Serves the sign-up form and turns a submitted one into an account. The submit method makes the
// cheap checks on the calling thread, each failure showing the form again with its reason, then
// asks the limiter and hands the rest to the pool, where create makes the account and builds the
// final page. Each path through submit leads to a single answer, given at once or from the pool's
// job. With sign-up turned off, both entry points answer with the same 404 page.
HttpResponse SignupHandler::formPage(int status, const std::string& email, const std::string& error)
{
    std::string content = "<div class=\"card\"><h1>Create an account</h1>";
    if (!error.empty()) {
        content += "<p class=\"error\">" + htmlEscape(error) + "</p>";
    }
    content += R"html(<form method="post" action="/signup">
<label for="email">E-mail</label>
<input id="email" name="email" type="email" autocomplete="email" required value=")html";
    // The address typed before goes back into the field, escaped because a quote in it would end
    // the attribute. The passwords are not filled in again.
    content += htmlEscape(email);
    content += R"html(">
<label for="password">Password</label>
<input id="password" name="password" type="password" autocomplete="new-password" minlength="8" required>
<label for="password2">Password again</label>
<input id="password2" name="password2" type="password" autocomplete="new-password" minlength="8" required>
<button type="submit">Sign up</button>
</form></div>)html";
    return htmlPage(status, "Sign up", content);
}

HttpResponse SignupHandler::turnedOff()
{
    return htmlPage(404, "Sign up",
                    "<div class=\"card\"><h1>No sign-up here</h1><p>Accounts on this service "
                    "are made by its administrator. Please ask them for one.</p></div>");
}

HttpResponse SignupHandler::form(const HttpRequest&) const
{
    return m_enabled ? formPage(200, {}, {}) : turnedOff();
}

void SignupHandler::submit(const HttpRequest& request, Responder respond)
{
    // Checked here as well as in form, since a POST can arrive without the form having been shown.
    if (!m_enabled) {
        respond(turnedOff());
        return;
    }
    const auto fields = FormData::parse(request.body);
    if (!fields) {
        respond(formPage(400, {}, "The form could not be read. Please try again."));
        return;
    }
    std::string email = utf8::sanitize(fields->value("email"));
    std::string password = fields->value("password");
    // The form's minlength binds only browsers that honour it, so the length is checked again
    // here.
    if (AccountManager::checkPassword(password) != AccountManager::Outcome::Done) {
        respond(formPage(200, email, "The password must have at least 8 characters."));
        return;
    }
    if (password != fields->value("password2")) {
        respond(formPage(200, email, "The two passwords differ."));
        return;
    }
    // Asked after the field checks, so a short or mistyped password does not reach the limiter.
    if (!m_limiter.admit(addressKey(request.peer))) {
        respond(formPage(429, email,
                         "Too many accounts were made from your address. Please try again "
                         "later."));
        return;
    }
    // The job may run after this call has returned, so it owns copies of what it needs. The
    // responder is copied, not moved, because the busy answer below still uses it.
    const bool queued =
        m_pool.post([this, respond, email, password = std::move(password), peer = request.peer] {
            respond(create(email, password, peer));
        });
    if (!queued) {
        respond(formPage(503, email, messages::kBusy));
    }
}

HttpResponse SignupHandler::create(const std::string& email, const std::string& password,
                                   const std::string& peer)
{
    const auto outcome = m_accounts.create(email, password, 0);
    // The account manager has the last word on the address; its refusal is shown above the form as
    // a sentence.
    if (outcome != AccountManager::Outcome::Done) {
        return formPage(200, email, AccountManager::describe(outcome, email) + ".");
    }
    m_log.write("account " + email + " signed up from " + peer);
    return htmlPage(200, "Welcome",
                    "<div class=\"card\"><h1>Welcome</h1><p class=\"ok\">The account " +
                        htmlEscape(email) +
                        " is ready.</p><p>Open Kerbo's <em>Settings</em>, enter this e-mail "
                        "and your password, and start sharing screenshots.</p></div>");
}

} // namespace kerbo
