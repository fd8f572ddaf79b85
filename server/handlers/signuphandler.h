// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

#include <string>

namespace kerbo {

class AccountManager;
class WorkPool;
class Log;
class SignupLimiter;

// GET /signup shows the form; POST /signup creates the account, hashing its password on the
// hash pool. When the service is run without sign-up, both answer that accounts come from the
// administrator.
class SignupHandler
{
public:
    SignupHandler(AccountManager& accounts, WorkPool& pool, SignupLimiter& limiter, bool enabled,
                  Log& log)
        : m_accounts(accounts)
        , m_pool(pool)
        , m_limiter(limiter)
        , m_enabled(enabled)
        , m_log(log)
    {}

    HttpResponse form(const HttpRequest& request) const;
    void submit(const HttpRequest& request, Responder respond);

private:
    static HttpResponse formPage(int status, const std::string& email, const std::string& error);
    static HttpResponse turnedOff();
    HttpResponse create(const std::string& email, const std::string& password,
                        const std::string& peer);

    AccountManager& m_accounts;
    WorkPool& m_pool;
    SignupLimiter& m_limiter;
    const bool m_enabled;
    Log& m_log;
};

} // namespace kerbo
