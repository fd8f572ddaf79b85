// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace kerbo {

// Where the service keeps its things inside the data folder.
struct DataLayout
{
    explicit DataLayout(std::filesystem::path root)
        : root(std::move(root))
    {}

    std::filesystem::path database() const { return root / "kerbo.db"; }
    std::filesystem::path pictures() const { return root / "pictures"; }
    std::filesystem::path downloads() const { return root / "downloads"; }
    std::filesystem::path versions() const { return downloads() / "versions"; }
    std::filesystem::path lock() const { return root / "kerbo.lock"; }

    // Creates the folders (private to the service's user); throws when that fails, or when
    // the folder, its pictures or its database cannot be written by this process's user.
    void create() const;
    void checkWritable() const;

    std::filesystem::path root;
};

// A lock on a data folder: every server holds it shared while it runs (servers sharing a
// folder hold it together); a migration needs it alone, so it never copies a service that
// still takes uploads. The kernel drops it when the process ends, however it ends.
class FolderLock
{
public:
    enum class Mode { Shared, Alone };
    // Null when the lock is held the other way (or cannot be taken: `error` says why).
    static std::unique_ptr<FolderLock> take(const DataLayout& layout, Mode mode,
                                            std::string& error);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd)
        : m_fd(fd)
    {}
    int m_fd;
};

} // namespace kerbo
