#pragma once

#include "httptypes.h"

#include <string>

namespace kerbo {

class AccountManager;
class Log;

// GET /signup shows the form; POST /signup creates the account.
class SignupHandler
{
public:
    static constexpr std::size_t kMinPasswordLength = 8;

    SignupHandler(AccountManager& accounts, Log& log)
        : m_accounts(accounts)
        , m_log(log)
    {}

    HttpResponse form(const HttpRequest& request) const;
    HttpResponse submit(const HttpRequest& request);

private:
    static HttpResponse formPage(int status, const std::string& email, const std::string& error);

    AccountManager& m_accounts;
    Log& m_log;
};

} // namespace kerbo
