// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

namespace kerbo {

class Authenticator;
class Store;
class WorkPool;

// POST /api2/screenshot/delete: deletes one of the account's own screenshots. The form carries
// the session id and the screenshot's id; the credentials are checked as for an upload. The
// deletion runs on the upload pool, away from the connection threads.
class DeleteHandler
{
public:
    DeleteHandler(Store& store, Authenticator& authenticator, WorkPool& pool)
        : m_store(store)
        , m_authenticator(authenticator)
        , m_pool(pool)
    {}

    void handle(const HttpRequest& request, Responder respond);

private:
    HttpResponse remove(const HttpRequest& request);

    Store& m_store;
    Authenticator& m_authenticator;
    WorkPool& m_pool;
};

} // namespace kerbo
