// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"
#include "throttlerecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kerbo {

// A failure of the store (the database or the picture storage); the request fails, the
// service goes on.
class StoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The store could not take the work in time (every database connection stayed in use): the
// client is told the service is busy and may try again.
class StoreBusy : public StoreError
{
public:
    using StoreError::StoreError;
};

struct Account
{
    std::int64_t id = 0;
    std::string email;
    std::string passwordHash;
    int accountType = 0;
    // Bytes the account's pictures may take together; kDefaultQuota: the service's limit.
    static constexpr std::int64_t kDefaultQuota = -1;
    std::int64_t quotaBytes = kDefaultQuota;
};

struct UploadGroup
{
    std::int64_t id = 0;
    std::string title;
};

struct SessionRecord
{
    std::int64_t accountId = 0;
    std::string credentialTag;
};

struct ScreenshotRecord
{
    std::string id;
    std::int64_t accountId = 0;
    std::int64_t groupId = 0; // 0: no group
    std::string title;
    std::string description;
    int width = 0;
    int height = 0;
    std::int64_t size = 0;
    std::int64_t createdAt = 0;
    std::int64_t expiresAt = 0; // 0: never

    bool expired(std::int64_t now) const { return expiresAt != 0 && expiresAt <= now; }
};

enum class DeleteOutcome { Deleted, NotFound, NotOwner };

// Every row of a store but the pictures, as a migration moves them.
struct StoreRows
{
    struct AccountRow
    {
        Account account;
        std::int64_t createdAt = 0;
    };
    struct GroupRow
    {
        std::int64_t id = 0;
        std::int64_t accountId = 0;
        std::string title;
    };
    struct SessionRow
    {
        std::string tokenHash;
        SessionRecord session;
        std::int64_t expiresAt = 0;
    };
    std::vector<AccountRow> accounts;
    std::vector<GroupRow> groups;
    std::vector<SessionRow> sessions;
    std::vector<ScreenshotRecord> screenshots;
};

// A stored picture as it is sent: a file, or its pieces read one at a time.
struct StoredPicture
{
    std::filesystem::path file;
    std::shared_ptr<BodySource> pieces;
    bool found = false;
};

// An upload's picture on its way into the store while the upload is still being checked.
// Nothing of it is visible before commit(); dropped without a commit, it leaves nothing. The
// picture's bytes must outlive the draft.
class PictureDraft
{
public:
    virtual ~PictureDraft() = default;
    // Stores the picture and its row (`record`, with the draft's id): afterwards both exist,
    // or (when it throws StoreError) neither.
    virtual void commit(const ScreenshotRecord& record) = 0;
};

// Everything the service keeps: accounts, groups, sessions, screenshots and their pictures.
// Every call is safe from any thread and is one unit of work; the handlers never learn which
// database is behind it. Failures throw StoreError.
class Store
{
public:
    virtual ~Store() = default;

    // The new account's id, or nullopt when the e-mail (compared without case) is taken.
    virtual std::optional<std::int64_t>
    addAccount(const std::string& email, const std::string& passwordHash, int accountType) = 0;
    virtual std::optional<Account> accountByEmail(const std::string& email) = 0;
    virtual std::optional<Account> accountById(std::int64_t id) = 0;
    // Also ends the account's sessions (API and web), which were opened with the old password.
    virtual bool setPasswordHash(std::int64_t accountId, const std::string& passwordHash) = 0;

    virtual std::int64_t addGroup(std::int64_t accountId, const std::string& title) = 0;
    virtual std::vector<UploadGroup> groupsOf(std::int64_t accountId) = 0;
    virtual bool groupBelongsTo(std::int64_t groupId, std::int64_t accountId) = 0;

    // Opens a session (keyed by the hash of its id) and drops those expired at `now`.
    virtual void addSession(const std::string& tokenHash, std::int64_t accountId,
                            const std::string& credentialTag, std::int64_t now,
                            std::int64_t expiresAt) = 0;
    // The session unless it is unknown or expired at `now`.
    virtual std::optional<SessionRecord> session(const std::string& tokenHash,
                                                 std::int64_t now) = 0;

    // Starts storing the picture of the upload `id`, so the disk or the database works while
    // the upload is still being checked; the draft's commit() adds the row. Never null: when
    // the early write cannot start, commit() writes it all and reports what failed.
    virtual std::unique_ptr<PictureDraft> startPicture(const std::string& id,
                                                       std::string_view picture) = 0;
    virtual std::optional<ScreenshotRecord> screenshot(const std::string& id) = 0;
    virtual StoredPicture picture(const std::string& id) = 0;
    virtual std::vector<std::string> screenshotIds() = 0;

    // Deletes the screenshot with its picture and thumbnail when `ownerId` owns it (0: whoever
    // does). Once this returns, neither the row nor the picture is served; a crash before the
    // file is gone leaves a file without a row, which removeLeftovers removes.
    virtual DeleteOutcome deleteScreenshot(const std::string& id, std::int64_t ownerId) = 0;
    // Deletes every screenshot of the account; how many.
    virtual int deleteScreenshotsOf(std::int64_t accountId) = 0;
    // Deletes at most `limit` screenshots that expired at `now`; how many. Servers sharing the
    // store each take other rows, so none is removed twice and none waits for another.
    virtual int removeExpired(std::int64_t now, int limit) = 0;

    // The account's screenshots not expired at `now`, newest first, from `offset` on.
    virtual std::vector<ScreenshotRecord> screenshotsOf(std::int64_t accountId, std::int64_t now,
                                                        int offset, int limit) = 0;
    struct Totals
    {
        std::int64_t shown = 0; // not expired at `now`
        std::int64_t bytes = 0; // of every picture, as the quota counts them
    };
    virtual Totals totalsOf(std::int64_t accountId, std::int64_t now) = 0;
    // The bytes of the account's pictures.
    virtual std::int64_t storageUsed(std::int64_t accountId) = 0;
    virtual bool setQuota(std::int64_t accountId, std::int64_t bytes) = 0;

    // A picture's small copy, made once and kept with its screenshot (and deleted with it).
    virtual std::optional<std::string> thumbnail(const std::string& id) = 0;
    // Keeps it unless the screenshot is gone meanwhile or another server kept one first.
    virtual void putThumbnail(const std::string& id, std::string_view png) = 0;

    // Sessions of the web pages, keyed by the hash of the cookie's id; addWebSession drops
    // those expired at `now`.
    virtual void addWebSession(const std::string& tokenHash, std::int64_t accountId,
                               std::int64_t now, std::int64_t expiresAt) = 0;
    // The account of a web session unless it is unknown or expired at `now`.
    virtual std::optional<std::int64_t> webSession(const std::string& tokenHash,
                                                   std::int64_t now) = 0;
    virtual void removeWebSession(const std::string& tokenHash) = 0;

    // Removes what an interrupted upload left behind; the number of things removed.
    virtual int removeLeftovers() = 0;

    // The log-in throttle's records, shared by every server on the same store.
    virtual ThrottleRecords& throttleRecords() = 0;
};

} // namespace kerbo
