#pragma once

#include "httptypes.h"

#include <chrono>

namespace kerbo {

class Store;
class WorkPool;
class Log;
class LoginThrottle;
class PasswordHasher;

// GET /api2/user/login: checks the e-mail and password digest and opens a session. The check
// runs on the hash pool and answers from there.
class LoginHandler
{
public:
    static constexpr std::chrono::hours kSessionLifetime{24 * 30};

    LoginHandler(Store& store, PasswordHasher& hasher, WorkPool& pool, LoginThrottle& throttle,
                 Log& log)
        : m_store(store)
        , m_hasher(hasher)
        , m_pool(pool)
        , m_throttle(throttle)
        , m_log(log)
    {}

    void handle(const HttpRequest& request, Responder respond);

private:
    HttpResponse check(const std::string& email, const std::string& digest,
                       const std::string& peer);

    Store& m_store;
    PasswordHasher& m_hasher;
    WorkPool& m_pool;
    LoginThrottle& m_throttle;
    Log& m_log;
};

} // namespace kerbo
