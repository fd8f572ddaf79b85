// SPDX-License-Identifier: GPL-3.0-or-later
#include "datalayout.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace kerbo {

namespace {

// Prepares the data folder and guards it with a lock. create() makes the root and its subfolders
// and ends with checkWritable(), so a wrong owner stops the start with a message naming the
// effective user. FolderLock::take() opens its lock file inside the root, so the root has to exist
// before it is called.
std::string userName()
{
    const passwd* user = ::getpwuid(::geteuid());
    return user ? std::string(user->pw_name) : "uid " + std::to_string(::geteuid());
}

} // namespace

void DataLayout::create() const
{
    namespace fs = std::filesystem;
    // Asked before the folder is made: only a root created here becomes private, an existing one
    // keeps its mode.
    const bool fresh = !fs::exists(root);
    fs::create_directories(root);
    if (fresh) {
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace);
    }
    fs::create_directories(pictures());
    fs::create_directories(versions());
    checkWritable();
}

void DataLayout::checkWritable() const
{
    // A folder made by another user (root, before the service's user ever ran) would let the
    // service start and then fail every write.
    for (const auto& path : {root, pictures(), database()}) {
        // A missing path passes, as the database file does on a first start.
        if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) {
            throw std::runtime_error(path.string() + " cannot be written by the user " +
                                     userName() + ": " + std::strerror(errno));
        }
    }
}

std::unique_ptr<FolderLock> FolderLock::take(const DataLayout& layout, Mode mode,
                                             std::string& error)
{
    const int fd = ::open(layout.lock().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        // An empty error with a null result means another holder is in the way. errno is read
        // before close() can change it.
        error = errno == EWOULDBLOCK ? "" : std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock()
{
    ::close(m_fd);
}

} // namespace kerbo
