// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pgconnection.h"
#include "pgthrottlerecords.h"
#include "picturefiles.h"
#include "store.h"

#include <functional>
#include <optional>

namespace kerbo {

// The store shared by several kerbo-server processes: everything in one PostgreSQL database,
// the pictures too unless a shared pictures folder is given. Whatever one server writes is
// seen by all at once, since none keeps a copy of its own.
class PostgresStore : public Store
{
public:
    static constexpr int kSchemaVersion = 3;
    // Pictures are kept in pieces of this size, so none is ever held whole twice.
    static constexpr std::size_t kChunkBytes = 1u << 20;

    // `picturesFolder` empty: the pictures in the database.
    PostgresStore(const std::string& conninfo, const std::filesystem::path& picturesFolder,
                  std::size_t connections,
                  std::chrono::milliseconds connectionWait = std::chrono::seconds(5),
                  bool create = true);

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
    ThrottleRecords& throttleRecords() override { return m_throttle; }

    // Copies a whole service into this empty database in one transaction, each picture read
    // from `pictureFile(id)` piece by piece into the database; throws (leaving the database
    // empty) on any failure.
    void import(const StoreRows& rows,
                const std::function<std::filesystem::path(const std::string&)>& pictureFile);
    // Whether the stored picture has exactly the bytes of the file, compared piece by piece.
    bool pictureEquals(const std::string& id, const std::filesystem::path& file);
    enum class Table { Accounts, Groups, Sessions, Screenshots };
    std::int64_t rowCount(Table table);

private:
    // Makes or upgrades the schema; with `create` false a database without one is refused.
    void migrate(bool create);
    std::optional<Account> findAccount(const std::string& where, const PgParams& params);
    // Deletes the screenshots the condition selects, then their files; how many.
    int deleteRows(const std::string& where, const PgParams& params);
    void insertPicture(PgConnection& db, const std::string& id, const std::filesystem::path& file);

    PgPool m_pool;
    std::optional<PictureFiles> m_files;
    PgThrottleRecords m_throttle;
};

} // namespace kerbo
