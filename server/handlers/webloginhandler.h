// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

#include <string>

namespace kerbo {

class LoginHandler;
class WebSessions;

// The service's own log-in page (GET and POST /login) and POST /logout. Passwords are checked
// as the API's log-ins are (the same throttle, on the hash pool); a right one opens a web
// session in a cookie and leads to the gallery.
class WebLoginHandler
{
public:
    WebLoginHandler(WebSessions& sessions, LoginHandler& login)
        : m_sessions(sessions)
        , m_login(login)
    {}

    HttpResponse form(const HttpRequest& request);
    void submit(const HttpRequest& request, Responder respond);
    HttpResponse logout(const HttpRequest& request);

private:
    HttpResponse formPage(int status, const std::string& email, const std::string& error) const;

    WebSessions& m_sessions;
    LoginHandler& m_login;
};

} // namespace kerbo
