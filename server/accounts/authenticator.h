// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store.h"

#include <optional>
#include <string>

namespace kerbo {

struct HttpRequest;

// Checks the session id and the Basic credentials of a group or upload request: the session
// must be live and the credentials those it was opened with.
class Authenticator
{
public:
    struct Result
    {
        std::optional<Account> account;
        std::string refusal;
    };

    explicit Authenticator(Store& store)
        : m_store(store)
    {}

    // `sessionId` is the id as the request carries it, in its text form.
    Result authenticate(const HttpRequest& request, const std::string& sessionId);

    // The e-mail and digest of an "Authorization: Basic" header; nullopt when there is none.
    static std::optional<std::pair<std::string, std::string>>
    basicCredentials(const std::string& header);

private:
    Store& m_store;
};

} // namespace kerbo
