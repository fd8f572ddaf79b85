#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kerbo {

class Database;

struct UploadGroup
{
    std::int64_t id = 0;
    std::string title;
};

// Upload groups of the accounts. Call with the database lock held.
class GroupStore
{
public:
    explicit GroupStore(Database& db)
        : m_db(db)
    {}

    std::int64_t add(std::int64_t accountId, const std::string& title);
    std::vector<UploadGroup> ofAccount(std::int64_t accountId);
    bool belongsTo(std::int64_t groupId, std::int64_t accountId);

private:
    Database& m_db;
};

} // namespace kerbo
