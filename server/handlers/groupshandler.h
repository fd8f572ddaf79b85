// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

namespace kerbo {

class Authenticator;
class Store;

// GET /api2/groups: the upload groups of the session's account.
class GroupsHandler
{
public:
    GroupsHandler(Store& store, Authenticator& authenticator)
        : m_store(store)
        , m_authenticator(authenticator)
    {}

    HttpResponse handle(const HttpRequest& request);

    // The client offers groups only to these account types.
    static bool canUseGroups(int accountType) { return (accountType & (1 | 4)) != 0; }

private:
    Store& m_store;
    Authenticator& m_authenticator;
};

} // namespace kerbo
