#include "loginhandler.h"

#include "apireply.h"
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
    std::string email = fields->value("email");
    std::string digest = codec::asciiLower(fields->value("password"));
    if (email.empty() || digest.empty()) {
        respond(apiMessage(messages::kWrongLogin));
        return;
    }
    const std::string accountKey = codec::asciiLower(email);
    if (const long wait = m_throttle.admit(accountKey, request.peer); wait > 0) {
        std::string text = messages::kTooManyLogins;
        text.replace(text.find("%1"), 2, std::to_string(wait));
        respond(apiMessage(text));
        return;
    }
    const bool queued =
        m_pool.post([this, respond, email = std::move(email), digest = std::move(digest),
                     peer = request.peer] { respond(check(email, digest, peer)); });
    if (!queued) {
        m_throttle.cancelled(accountKey, request.peer);
        respond(apiMessage(messages::kBusy));
    }
}

HttpResponse LoginHandler::check(const std::string& email, const std::string& digest,
                                 const std::string& peer)
{
    const std::string accountKey = codec::asciiLower(email);
    const std::optional<Account> account = m_store.accountByEmail(email);
    const bool verified = account ? m_hasher.verify(account->passwordHash, digest)
                                  : (m_hasher.verifyDummy(digest), false);
    if (!verified) {
        m_throttle.failed(accountKey, peer);
        m_log.write("log-in refused for " + email + " from " + peer);
        return apiMessage(messages::kWrongLogin);
    }
    m_throttle.succeeded(accountKey, peer);

    const std::string token = SessionCrypto::newToken();
    const auto now = std::int64_t(std::time(nullptr));
    m_store.addSession(SessionCrypto::tokenHash(token), account->id,
                       SessionCrypto::credentialTag(token, email, digest), now,
                       now + std::chrono::seconds(kSessionLifetime).count());
    HttpResponse response = HttpResponse::xml(XmlWriter("response")
                                                  .element("login", SessionCrypto::tokenText(token))
                                                  .element("accountType", account->accountType)
                                                  .finish());
    response.logNote = "log-in of " + account->email;
    return response;
}

} // namespace kerbo
