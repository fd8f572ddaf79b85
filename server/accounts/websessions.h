// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kerbo {

struct HttpRequest;

// The sessions of the service's own pages: a random id in an HttpOnly, SameSite=Lax cookie
// (Secure when the service is reached over https), of which the store keeps only the hash.
// Every form carries a token derived from the session id, so a page of another site cannot
// post one; the log-in form, shown before any session, pairs a cookie with its form field.
class WebSessions
{
public:
    static constexpr std::string_view kSessionCookie = "kerbo_session";
    static constexpr std::string_view kFormCookie = "kerbo_form";
    static constexpr std::chrono::hours kLifetime{24 * 7};

    struct User
    {
        Account account;
        std::string tokenHash;
        std::string csrf;
    };

    WebSessions(Store& store, bool secure)
        : m_store(store)
        , m_secure(secure)
    {}

    // The signed-in user of the request, if its cookie names a live session.
    std::optional<User> user(const HttpRequest& request);
    // Opens a session: the Set-Cookie value that hands it to the browser.
    std::string open(std::int64_t accountId);
    // Ends the session: the Set-Cookie value that removes the cookie.
    std::string close(const User& user);

    // A new token for the log-in form and the Set-Cookie value that pairs it.
    std::pair<std::string, std::string> formToken() const;
    // Whether the form field matches the pairing cookie.
    static bool formTokenMatches(const HttpRequest& request, const std::string& field);
    static bool csrfMatches(const User& user, const std::string& field);

    static std::string cookie(const HttpRequest& request, std::string_view name);

private:
    std::string setCookie(std::string_view name, const std::string& value,
                          std::int64_t maxAge) const;

    Store& m_store;
    bool m_secure;
};

} // namespace kerbo
