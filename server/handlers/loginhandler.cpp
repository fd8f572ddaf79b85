#include "loginhandler.h"

#include "accountstore.h"
#include "apireply.h"
#include "codec.h"
#include "database.h"
#include "formdata.h"
#include "log.h"
#include "loginthrottle.h"
#include "passwordhasher.h"
#include "sessioncrypto.h"
#include "sessionstore.h"
#include "xmlwriter.h"

#include <ctime>

namespace kerbo {

HttpResponse LoginHandler::handle(const HttpRequest& request)
{
    const auto fields = FormData::parse(request.query);
    if (!fields) {
        return apiMessage(messages::kMalformed);
    }
    const std::string email = fields->value("email");
    const std::string digest = codec::asciiLower(fields->value("password"));
    if (email.empty() || digest.empty()) {
        return apiMessage(messages::kWrongLogin);
    }
    const std::string accountKey = codec::asciiLower(email);
    if (const long wait = m_throttle.waitSeconds(accountKey, request.peer); wait > 0) {
        std::string text = messages::kTooManyLogins;
        text.replace(text.find("%1"), 2, std::to_string(wait));
        return apiMessage(text);
    }

    std::optional<Account> account;
    {
        auto lock = m_db.lock();
        account = AccountStore(m_db).findByEmail(email);
    }
    const bool verified = account ? m_hasher.verify(account->passwordHash, digest)
                                  : (m_hasher.verifyDummy(digest), false);
    if (!verified) {
        m_throttle.recordFailure(accountKey, request.peer);
        m_log.write("log-in refused for " + email + " from " + request.peer);
        return apiMessage(messages::kWrongLogin);
    }
    m_throttle.recordSuccess(accountKey);

    const std::string token = SessionCrypto::newToken();
    const auto now = std::int64_t(std::time(nullptr));
    {
        auto lock = m_db.lock();
        SessionStore sessions(m_db);
        sessions.removeExpired(now);
        sessions.add(SessionCrypto::tokenHash(token), account->id,
                     SessionCrypto::credentialTag(token, email, digest),
                     now + std::chrono::seconds(kSessionLifetime).count());
    }
    HttpResponse response = HttpResponse::xml(XmlWriter("response")
                                                  .element("login", SessionCrypto::tokenText(token))
                                                  .element("accountType", account->accountType)
                                                  .finish());
    response.logNote = "log-in of " + account->email;
    return response;
}

} // namespace kerbo
