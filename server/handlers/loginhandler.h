// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

#include "store.h"

#include <chrono>
#include <functional>
#include <string>

namespace kerbo {

class WorkPool;
class Log;
class LoginThrottle;
class PasswordHasher;

// GET /api2/user/login: checks the e-mail and password digest and opens a session. The
// throttle is asked on the lookup threads, the password checked on the hash threads, and the
// answer goes from there. Every attempt the throttle counts ends as failed, succeeded or
// cancelled, whatever goes wrong. The web log-in checks its passwords the same way.
class LoginHandler
{
public:
    static constexpr std::chrono::hours kSessionLifetime{24 * 30};

    LoginHandler(Store& store, PasswordHasher& hasher, WorkPool& lookups, WorkPool& hashes,
                 LoginThrottle& throttle, Log& log)
        : m_store(store)
        , m_hasher(hasher)
        , m_lookups(lookups)
        , m_hashes(hashes)
        , m_throttle(throttle)
        , m_log(log)
    {}

    // How an attempt is answered: `accepted` opens the session and makes the answer (the
    // attempt counts as a success once it has returned), `refused` answers a refusal's text.
    struct Answers
    {
        std::function<HttpResponse(const Account&)> accepted;
        std::function<HttpResponse(const std::string& refusal)> refused;
    };

    void handle(const HttpRequest& request, Responder respond);
    // An attempt with the password digest, answered through `answers`.
    void attempt(const std::string& email, const std::string& digest, const std::string& peer,
                 Answers answers, Responder respond);

private:
    struct Attempt
    {
        std::string email;
        std::string digest;
        std::string peer;
        std::string accountKey;
        // The peer as the throttle counts it (an IPv6 network as one).
        std::string peerKey;
        Answers answers;
    };

    void admit(const Attempt& attempt, const Responder& respond);
    // The answer to an attempt the throttle let in; settles its count.
    HttpResponse check(const Attempt& attempt);
    HttpResponse checkPassword(const Attempt& attempt);

    Store& m_store;
    PasswordHasher& m_hasher;
    WorkPool& m_lookups;
    WorkPool& m_hashes;
    LoginThrottle& m_throttle;
    Log& m_log;
};

} // namespace kerbo
