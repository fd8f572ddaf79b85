// SPDX-License-Identifier: GPL-3.0-or-later
#include "loginhandler.h"

#include "apireply.h"
#include "clientaddress.h"
#include "codec.h"
#include "formdata.h"
#include "log.h"
#include "loginthrottle.h"
#include "passwordhasher.h"
#include "sessioncrypto.h"
#include "store.h"
#include "workpool.h"
#include "xmlwriter.h"

#include <ctime>

namespace kerbo {

void LoginHandler::handle(const HttpRequest& request, Responder respond)
{
    const auto fields = FormData::parse(request.query);
    if (!fields) {
        respond(apiMessage(messages::kMalformed));
        return;
    }
    Attempt attempt{fields->value("email"),
                    codec::asciiLower(fields->value("password")),
                    request.peer,
                    {},
                    addressKey(request.peer)};
    if (attempt.email.empty() || attempt.digest.empty()) {
        respond(apiMessage(messages::kWrongLogin));
        return;
    }
    attempt.accountKey = codec::asciiLower(attempt.email);
    // The throttle's records may be in the database.
    if (!m_lookups.post([this, attempt, respond] { admit(attempt, respond); })) {
        respond(apiMessage(messages::kBusy));
    }
}

void LoginHandler::admit(const Attempt& attempt, const Responder& respond)
{
    if (const long wait = m_throttle.admit(attempt.accountKey, attempt.peerKey); wait > 0) {
        std::string text = messages::kTooManyLogins;
        text.replace(text.find("%1"), 2, std::to_string(wait));
        respond(apiMessage(text));
        return;
    }
    if (!m_hashes.post([this, attempt, respond] { respond(check(attempt)); })) {
        m_throttle.cancelled(attempt.accountKey, attempt.peerKey);
        respond(apiMessage(messages::kBusy));
    }
}

HttpResponse LoginHandler::check(const Attempt& attempt)
{
    try {
        return checkPassword(attempt);
    } catch (const std::exception& e) {
        // The attempt was never decided: it must not count against anyone.
        m_log.write("log-in of " + attempt.email + " could not be checked: " + e.what());
        try {
            m_throttle.cancelled(attempt.accountKey, attempt.peerKey);
        } catch (const std::exception& again) {
            m_log.write(std::string("cannot take the log-in attempt back: ") + again.what());
        }
        return apiMessage(dynamic_cast<const StoreBusy*>(&e) ? messages::kBusy
                                                             : messages::kInternal);
    }
}

HttpResponse LoginHandler::checkPassword(const Attempt& attempt)
{
    const std::optional<Account> account = m_store.accountByEmail(attempt.email);
    const auto verdict = account ? m_hasher.verify(account->passwordHash, attempt.digest)
                                 : m_hasher.verifyDummy(attempt.digest);
    if (verdict == PasswordHasher::Verdict::OutOfMemory) {
        m_log.write("log-in of " + attempt.email +
                    " could not be checked: out of memory for the password hash");
        m_throttle.cancelled(attempt.accountKey, attempt.peerKey);
        return apiMessage(messages::kBusy);
    }
    if (verdict != PasswordHasher::Verdict::Match) {
        m_throttle.failed(attempt.accountKey, attempt.peerKey);
        m_log.write("log-in refused for " + attempt.email + " from " + attempt.peer);
        return apiMessage(messages::kWrongLogin);
    }

    const std::string token = SessionCrypto::newToken();
    const auto now = std::int64_t(std::time(nullptr));
    m_store.addSession(SessionCrypto::tokenHash(token), account->id,
                       SessionCrypto::credentialTag(token, attempt.email, attempt.digest), now,
                       now + std::chrono::seconds(kSessionLifetime).count());
    // Counted as a success only once the session exists: a failure before is taken back.
    m_throttle.succeeded(attempt.accountKey, attempt.peerKey);
    HttpResponse response = HttpResponse::xml(XmlWriter("response")
                                                  .element("login", SessionCrypto::tokenText(token))
                                                  .element("accountType", account->accountType)
                                                  .finish());
    response.logNote = "log-in of " + account->email;
    return response;
}

} // namespace kerbo
