// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database.h"
#include "groupcommit.h"
#include "picturefiles.h"
#include "store.h"

#include <functional>

namespace kerbo {

// The store of one kerbo-server on one machine: a SQLite database and the pictures as files
// in the data folder.
class SqliteStore : public Store
{
public:
    SqliteStore(const std::filesystem::path& databaseFile,
                const std::filesystem::path& picturesFolder);

    std::optional<std::int64_t>
    addAccount(const std::string& email, const std::string& passwordHash, int accountType) override;
    std::optional<Account> accountByEmail(const std::string& email) override;
    std::optional<Account> accountById(std::int64_t id) override;
    bool setPasswordHash(std::int64_t accountId, const std::string& passwordHash) override;

    std::int64_t addGroup(std::int64_t accountId, const std::string& title) override;
    std::vector<UploadGroup> groupsOf(std::int64_t accountId) override;
    bool groupBelongsTo(std::int64_t groupId, std::int64_t accountId) override;

    void addSession(const std::string& tokenHash, std::int64_t accountId,
                    const std::string& credentialTag, std::int64_t now,
                    std::int64_t expiresAt) override;
    std::optional<SessionRecord> session(const std::string& tokenHash, std::int64_t now) override;

    std::unique_ptr<PictureDraft> startPicture(const std::string& id,
                                               std::string_view picture) override;
    std::optional<ScreenshotRecord> screenshot(const std::string& id) override;
    StoredPicture picture(const std::string& id) override;
    std::vector<std::string> screenshotIds() override;

    DeleteOutcome deleteScreenshot(const std::string& id, std::int64_t ownerId) override;
    int deleteScreenshotsOf(std::int64_t accountId) override;
    int removeExpired(std::int64_t now, int limit) override;
    std::vector<ScreenshotRecord> screenshotsOf(std::int64_t accountId, std::int64_t now,
                                                int offset, int limit) override;
    Totals totalsOf(std::int64_t accountId, std::int64_t now) override;
    std::int64_t storageUsed(std::int64_t accountId) override;
    bool setQuota(std::int64_t accountId, std::int64_t bytes) override;
    std::optional<std::string> thumbnail(const std::string& id) override;
    void putThumbnail(const std::string& id, std::string_view png) override;
    void addWebSession(const std::string& tokenHash, std::int64_t accountId, std::int64_t now,
                       std::int64_t expiresAt) override;
    std::optional<std::int64_t> webSession(const std::string& tokenHash, std::int64_t now) override;
    void removeWebSession(const std::string& tokenHash) override;

    int removeLeftovers() override;

    StoreRows rows();
    std::filesystem::path pictureFile(const std::string& id) const { return m_files.pathOf(id); }
    // One process serves a SQLite store: the records stay in its memory.
    ThrottleRecords& throttleRecords() override { return m_throttle; }

private:
    void insertRow(const ScreenshotRecord& record);
    // Deletes the screenshots the condition selects, then their files; how many.
    int deleteRows(std::string_view where, const std::function<void(Statement&)>& bind);
    std::optional<Account> findAccount(std::string_view where,
                                       const std::function<void(Statement&)>& bindKey);

    Database m_db;
    // Lookups go through a connection of their own: in WAL mode they read the last commit
    // while m_db is held across the next one (a sync of the disk), so they never wait for it.
    Database m_reads;
    PictureFiles m_files;
    MemoryThrottleRecords m_throttle;
    // Uploads that finish together share one transaction and one sync of the database.
    GroupCommit m_commits;
};

} // namespace kerbo
