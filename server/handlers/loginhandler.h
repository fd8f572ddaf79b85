#pragma once

#include "httptypes.h"

#include <chrono>

namespace kerbo {

class Database;
class Log;
class LoginThrottle;
class PasswordHasher;

// GET /api2/user/login: checks the e-mail and password digest and opens a session.
class LoginHandler
{
public:
    static constexpr std::chrono::hours kSessionLifetime{24 * 30};

    LoginHandler(Database& db, PasswordHasher& hasher, LoginThrottle& throttle, Log& log)
        : m_db(db)
        , m_hasher(hasher)
        , m_throttle(throttle)
        , m_log(log)
    {}

    HttpResponse handle(const HttpRequest& request);

private:
    Database& m_db;
    PasswordHasher& m_hasher;
    LoginThrottle& m_throttle;
    Log& m_log;
};

} // namespace kerbo
