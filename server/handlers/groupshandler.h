#pragma once

#include "httptypes.h"

namespace kerbo {

class Authenticator;
class Database;

// GET /api2/groups: the upload groups of the session's account.
class GroupsHandler
{
public:
    GroupsHandler(Database& db, Authenticator& authenticator)
        : m_db(db)
        , m_authenticator(authenticator)
    {}

    HttpResponse handle(const HttpRequest& request);

    // The client offers groups only to these account types.
    static bool canUseGroups(int accountType) { return (accountType & (1 | 4)) != 0; }

private:
    Database& m_db;
    Authenticator& m_authenticator;
};

} // namespace kerbo
