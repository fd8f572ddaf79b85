// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"
#include "pngvalidator.h"
#include "requestreader.h"
#include "store.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace kerbo {

class Authenticator;
class Log;
class Store;
class WorkPool;

// POST /api2/screenshot: checks and stores an uploaded picture and answers with its address.
// The form is read as it arrives: the sender is checked as soon as the picture starts (Kerbo
// sends the session id first), a stranger is answered at once, and the picture is decoded
// from its Base64 text piece by piece, so only the decoded bytes are ever held. The check and
// the writes run on a pool of their own: a connection's thread never waits on the disk or the
// database, and serves its other connections meanwhile.
class UploadHandler
{
public:
    static constexpr std::size_t kMaxTitleLength = 500;
    static constexpr std::size_t kMaxDescriptionLength = 10000;

    // The text fields beside the picture, decoded.
    struct Fields
    {
        std::string sessionId;
        std::string title;
        std::string description;
        std::string groupId;
        std::string expiresIn; // seconds as text; empty or "0": never
    };

    // The lifetimes an upload may ask for, in seconds: an hour, a day, a week, 30 days.
    static constexpr std::int64_t kExpiryChoices[] = {3600, 86400, 7 * 86400, 30 * 86400};

    UploadHandler(Store& store, Authenticator& authenticator, WorkPool& pool,
                  PngValidator validator, std::string publicUrl, std::uint64_t defaultQuota,
                  Log& log)
        : m_store(store)
        , m_authenticator(authenticator)
        , m_pool(pool)
        , m_validator(validator)
        , m_publicUrl(std::move(publicUrl))
        , m_defaultQuota(defaultQuota)
        , m_log(log)
    {}

    std::unique_ptr<RequestReader> reader(HttpRequest head);

    Authenticator& authenticator() { return m_authenticator; }
    // Checks the picture and the fields of an authenticated upload and stores it.
    HttpResponse store(const Account& account, const Fields& fields, const std::string& picture);
    // The same on the pool; the answer goes to `respond` from there ("busy" at once when the
    // pool has as many uploads waiting as it takes).
    void storeLater(Account account, Fields fields, std::string picture, Responder respond);

private:
    // Books the picture's bytes against the account's quota (with the uploads of this server
    // still being stored); the refusal's text when it does not fit.
    std::optional<std::string> reserve(const Account& account, std::int64_t bytes);
    void release(const Account& account, std::int64_t bytes);

    Store& m_store;
    Authenticator& m_authenticator;
    WorkPool& m_pool;
    PngValidator m_validator;
    std::string m_publicUrl;
    std::uint64_t m_defaultQuota;
    Log& m_log;
    std::mutex m_reservedMutex;
    std::map<std::int64_t, std::int64_t> m_reserved;
};

} // namespace kerbo
