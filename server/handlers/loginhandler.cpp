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

// Takes a log-in from the query string to a new session in stages. The request thread only parses;
// the lookup pool asks the throttle, and the hash pool checks the password and sends the answer.
// What differs between kinds of log-in sits in the two Answers callbacks, so attempt and
// everything after it are shared. Once the throttle has admitted an attempt, each later path has
// to report its outcome back under the same two keys.
void LoginHandler::handle(const HttpRequest& request, Responder respond)
{
    const auto fields = FormData::parse(request.query);
    if (!fields) {
        respond(apiMessage(messages::kMalformed));
        return;
    }
    const std::string email = fields->value("email");
    // Lower-casing makes the letter case of the digest irrelevant. It is done only here; attempt
    // uses the digest as it is given.
    const std::string digest = codec::asciiLower(fields->value("password"));
    // Incomplete log-ins are refused before the throttle is asked, so they do not count as
    // attempts.
    if (email.empty() || digest.empty()) {
        respond(apiMessage(messages::kWrongLogin));
        return;
    }
    Answers answers;
    // Runs later on a hash thread, so it holds its own copies of the strings. The session is
    // stored before the answer is built: if storing throws, no token goes out. The store gets the
    // token's hash, and only the client gets its text.
    answers.accepted = [this, email, digest](const Account& account) {
        const std::string token = SessionCrypto::newToken();
        const auto now = std::int64_t(std::time(nullptr));
        m_store.addSession(SessionCrypto::tokenHash(token), account.id,
                           SessionCrypto::credentialTag(token, email, digest), now,
                           now + std::chrono::seconds(kSessionLifetime).count());
        HttpResponse response =
            HttpResponse::xml(XmlWriter("response")
                                  .element("login", SessionCrypto::tokenText(token))
                                  .element("accountType", account.accountType)
                                  .finish());
        response.logNote = "log-in of " + account.email;
        return response;
    };
    answers.refused = [](const std::string& refusal) { return apiMessage(refusal); };
    attempt(email, digest, request.peer, std::move(answers), std::move(respond));
}

void LoginHandler::attempt(const std::string& email, const std::string& digest,
                           const std::string& peer, Answers answers, Responder respond)
{
    Attempt attempt{
        email, digest, peer, codec::asciiLower(email), addressKey(peer), std::move(answers)};
    // Built before the post, because the move into the job empties `attempt` even when the pool
    // refuses it.
    const HttpResponse busy = attempt.answers.refused(messages::kBusy);
    // The throttle's records may be in the database.
    if (!m_lookups.post(
            [this, attempt = std::move(attempt), respond] { admit(attempt, respond); })) {
        respond(busy);
    }
}

void LoginHandler::admit(const Attempt& attempt, const Responder& respond)
{
    if (const long wait = m_throttle.admit(attempt.accountKey, attempt.peerKey); wait > 0) {
        std::string text = messages::kTooManyLogins;
        // The message must contain "%1"; without it find returns npos and replace throws.
        text.replace(text.find("%1"), 2, std::to_string(wait));
        respond(attempt.answers.refused(text));
        return;
    }
    // The attempt is copied into the job, since the reference belongs to the lookup job that ends
    // here. It has already been admitted, so a full hash pool must be reported to the throttle.
    if (!m_hashes.post([this, attempt, respond] { respond(check(attempt)); })) {
        m_throttle.refused(attempt.accountKey, attempt.peerKey);
        respond(attempt.answers.refused(messages::kBusy));
    }
}

HttpResponse LoginHandler::check(const Attempt& attempt)
{
    try {
        return checkPassword(attempt);
    } catch (const std::exception& e) {
        // The attempt was never decided: it must not count against anyone.
        m_log.write("log-in of " + attempt.email + " could not be checked: " + e.what());
        // Taking the attempt back can throw as well; catching that here lets the client still get
        // an answer.
        try {
            m_throttle.cancelled(attempt.accountKey, attempt.peerKey);
        } catch (const std::exception& again) {
            m_log.write(std::string("cannot take the log-in attempt back: ") + again.what());
        }
        return attempt.answers.refused(dynamic_cast<const StoreBusy*>(&e) ? messages::kBusy
                                                                          : messages::kInternal);
    }
}

HttpResponse LoginHandler::checkPassword(const Attempt& attempt)
{
    const std::optional<Account> account = m_store.accountByEmail(attempt.email);
    // An unknown address goes through a dummy verification, so that response time does not tell
    // which addresses have accounts. The refusal below is the same in both cases too.
    const auto verdict = account ? m_hasher.verify(account->passwordHash, attempt.digest)
                                 : m_hasher.verifyDummy(attempt.digest);
    // Running out of memory says nothing about the password, so the attempt is cancelled instead
    // of counted as failed.
    if (verdict == PasswordHasher::Verdict::OutOfMemory) {
        m_log.write("log-in of " + attempt.email +
                    " could not be checked: out of memory for the password hash");
        m_throttle.cancelled(attempt.accountKey, attempt.peerKey);
        return attempt.answers.refused(messages::kBusy);
    }
    if (verdict != PasswordHasher::Verdict::Match) {
        m_throttle.failed(attempt.accountKey, attempt.peerKey);
        m_log.write("log-in refused for " + attempt.email + " from " + attempt.peer);
        return attempt.answers.refused(messages::kWrongLogin);
    }
    HttpResponse response = attempt.answers.accepted(*account);
    // Counted as a success only once the session exists: a failure before is taken back.
    m_throttle.succeeded(attempt.accountKey, attempt.peerKey);
    return response;
}

} // namespace kerbo
