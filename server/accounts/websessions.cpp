// SPDX-License-Identifier: GPL-3.0-or-later
#include "websessions.h"

#include "codec.h"
#include "httptypes.h"
#include "sessioncrypto.h"
#include "sodiuminit.h"

#include <ctime>
#include <sodium.h>

namespace kerbo {

namespace {

// Ties a browser to a session in the store by way of cookies. open() makes a token, stores its
// hash with an expiry time and sends the token's text as a cookie; user() goes the way back, from
// cookie to token to hash to account id to account, and derives the form token from the same
// session token. The log-in form has no session yet, so formToken() sets a second cookie and
// formTokenMatches() compares it with the posted field.
constexpr std::size_t kFormTokenBytes = 16;

// Hashes a fixed purpose text with the session token as the key. The same token gives the same
// result on each request, so nothing has to be stored, and the value printed in a form does not
// reveal the token.
std::string csrfOf(std::string_view token)
{
    ensureSodium();
    constexpr std::string_view kPurpose = "kerbo web form";
    std::string out(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), out.size(),
                       reinterpret_cast<const unsigned char*>(kPurpose.data()), kPurpose.size(),
                       reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return codec::hexEncode(out);
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string WebSessions::cookie(const HttpRequest& request, std::string_view name)
{
    const std::string header = request.header("cookie");
    std::string_view rest(header);
    while (!rest.empty()) {
        // For "a=1; b=2" the first round takes "a=1" and leaves " b=2", whose leading blank
        // trimmed() removes. Without a further ';' the rest becomes empty, which ends the loop.
        const std::size_t end = rest.find(';');
        const std::string_view pair = trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Splits at the first '=', so a value may itself contain that character.
        const std::size_t eq = pair.find('=');
        if (eq != std::string_view::npos && trimmed(pair.substr(0, eq)) == name) {
            return std::string(trimmed(pair.substr(eq + 1)));
        }
    }
    return {};
}

std::optional<WebSessions::User> WebSessions::user(const HttpRequest& request)
{
    const auto token = SessionCrypto::parseTokenText(cookie(request, kSessionCookie));
    if (!token) {
        return std::nullopt;
    }
    User user;
    user.tokenHash = SessionCrypto::tokenHash(*token);
    const auto accountId = m_store.webSession(user.tokenHash, std::int64_t(std::time(nullptr)));
    if (!accountId) {
        return std::nullopt;
    }
    auto account = m_store.accountById(*accountId);
    if (!account) {
        return std::nullopt;
    }
    user.account = std::move(*account);
    user.csrf = csrfOf(*token);
    return user;
}

std::string WebSessions::open(std::int64_t accountId)
{
    const std::string token = SessionCrypto::newToken();
    const auto now = std::int64_t(std::time(nullptr));
    const auto lifetime = std::chrono::seconds(kLifetime).count();
    m_store.addWebSession(SessionCrypto::tokenHash(token), accountId, now, now + lifetime);
    return setCookie(kSessionCookie, SessionCrypto::tokenText(token), lifetime);
}

std::string WebSessions::close(const User& user)
{
    m_store.removeWebSession(user.tokenHash);
    // Max-Age=0 makes the browser drop the cookie; name and path must be those open() used.
    return setCookie(kSessionCookie, {}, 0);
}

std::pair<std::string, std::string> WebSessions::formToken() const
{
    const std::string token =
        codec::hexEncode(SessionCrypto::newToken().substr(0, kFormTokenBytes));
    return {token, setCookie(kFormCookie, token, std::chrono::seconds(kLifetime).count())};
}

bool WebSessions::formTokenMatches(const HttpRequest& request, const std::string& field)
{
    const std::string expected = cookie(request, kFormCookie);
    // Without the check for empty, a request with no cookie and an empty field would count as a
    // match.
    return !expected.empty() && SessionCrypto::equal(expected, field);
}

bool WebSessions::csrfMatches(const User& user, const std::string& field)
{
    return SessionCrypto::equal(user.csrf, field);
}

std::string WebSessions::setCookie(std::string_view name, const std::string& value,
                                   std::int64_t maxAge) const
{
    std::string header = std::string(name) + "=" + value +
                         "; Path=/; Max-Age=" + std::to_string(maxAge) + "; HttpOnly; SameSite=Lax";
    if (m_secure) {
        header += "; Secure";
    }
    return header;
}

} // namespace kerbo
