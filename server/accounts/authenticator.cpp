// SPDX-License-Identifier: GPL-3.0-or-later
#include "authenticator.h"

#include "apireply.h"
#include "codec.h"
#include "httptypes.h"
#include "sessioncrypto.h"
#include "utf8.h"

#include <ctime>

namespace kerbo {

// Ties a request to an account in two steps: the Authorization header is split into user name and
// digest, then both are checked together with the session token against the tag kept in the
// session. Malformed input is turned away before the store is asked. A result holds either an
// account or the refusal message.
std::optional<std::pair<std::string, std::string>>
Authenticator::basicCredentials(const std::string& header)
{
    constexpr std::string_view kScheme = "basic ";
    // The size test also refuses a bare scheme with nothing after it; the scheme's case does not
    // matter.
    if (header.size() <= kScheme.size() || codec::asciiLower(header.substr(0, 6)) != kScheme) {
        return std::nullopt;
    }
    std::string_view encoded(header);
    encoded.remove_prefix(kScheme.size());
    while (!encoded.empty() && encoded.front() == ' ') {
        encoded.remove_prefix(1);
    }
    while (!encoded.empty() && encoded.back() == ' ') {
        encoded.remove_suffix(1);
    }
    const auto decoded = codec::base64Decode(encoded);
    if (!decoded) {
        return std::nullopt;
    }
    // The first colon splits: "a@b:x:y" gives "a@b" and "x:y". Either part may be empty.
    const std::size_t colon = decoded->find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    return std::make_pair(decoded->substr(0, colon), decoded->substr(colon + 1));
}

Authenticator::Result Authenticator::authenticate(const HttpRequest& request,
                                                  const std::string& sessionId)
{
    const auto token = SessionCrypto::parseTokenText(sessionId);
    if (!token) {
        return {std::nullopt, messages::kSessionExpired};
    }
    const auto credentials = basicCredentials(request.header("authorization"));
    if (!credentials) {
        return {std::nullopt, messages::kWrongLogin};
    }
    const auto session =
        m_store.session(SessionCrypto::tokenHash(*token), std::int64_t(std::time(nullptr)));
    if (!session) {
        return {std::nullopt, messages::kSessionExpired};
    }
    // Kerbo sends the user name of its Basic credentials in Latin-1, while the log-in carried
    // the e-mail as UTF-8; other clients send UTF-8 in both. Either reading may match.
    const auto matches = [&](const std::string& user) {
        return SessionCrypto::equal(SessionCrypto::credentialTag(*token, user, credentials->second),
                                    session->credentialTag);
    };
    // A "ü" sent in Latin-1 is the single byte FC, and fromLatin1() makes it C3 BC, as at the
    // log-in. The second tag is computed only when the first does not match.
    if (!matches(credentials->first) && !matches(utf8::fromLatin1(credentials->first))) {
        return {std::nullopt, messages::kWrongLogin};
    }
    auto account = m_store.accountById(session->accountId);
    // A session whose account is gone is answered like an expired one.
    if (!account) {
        return {std::nullopt, messages::kSessionExpired};
    }
    return {std::move(account), {}};
}

} // namespace kerbo
