#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kerbo {

class Database;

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
};

// The uploaded screenshots' rows; the pictures themselves are files. Call with the database
// lock held.
class ScreenshotStore
{
public:
    explicit ScreenshotStore(Database& db)
        : m_db(db)
    {}

    void add(const ScreenshotRecord& record);
    std::optional<ScreenshotRecord> find(const std::string& id);
    std::vector<std::string> allIds();

private:
    Database& m_db;
};

} // namespace kerbo
