// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the machine a test cannot make otherwise, preloaded into kerbo-server
// (KerboServerFixture::setFaults). Each is on while a file of its name exists in the folder
// named by KERBO_FAULT_DIR:
//   fail-large-alloc  mappings of 32 MiB or more fail with ENOMEM (a password hash's memory)
//   fail-folder-sync  fsync of a folder fails with EIO
//   hold-database-sync  fsync and fdatasync of the SQLite database's files wait while it
//                     exists, and say so with a file "database-sync-waiting" (a disk whose
//                     sync takes a long time)
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool faultOn(const char* name)
{
    const char* dir = std::getenv("KERBO_FAULT_DIR");
    if (!dir) {
        return false;
    }
    const std::string path = std::string(dir) + "/" + name;
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

template <typename F> F next(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

bool isFolder(int fd)
{
    struct stat info;
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

bool isDatabaseFile(int fd)
{
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    return length > 0 &&
           std::string(target, std::size_t(length)).find("kerbo.db") != std::string::npos;
}

void holdDatabaseSync(int fd)
{
    if (!faultOn("hold-database-sync") || !isDatabaseFile(fd)) {
        return;
    }
    const std::string waiting =
        std::string(std::getenv("KERBO_FAULT_DIR")) + "/database-sync-waiting";
    const int flag = ::open(waiting.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (flag >= 0) {
        ::close(flag);
    }
    while (faultOn("hold-database-sync")) {
        ::usleep(10000);
    }
}

} // namespace

extern "C" {

void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset)
{
    using Mmap = void* (*)(void*, size_t, int, int, int, off_t);
    static const Mmap real = next<Mmap>("mmap");
    if (length >= (32u << 20) && fd < 0 && faultOn("fail-large-alloc")) {
        errno = ENOMEM;
        return MAP_FAILED;
    }
    return real(address, length, protection, flags, fd, offset);
}

int fsync(int fd)
{
    using Sync = int (*)(int);
    static const Sync real = next<Sync>("fsync");
    if (isFolder(fd)) {
        if (faultOn("fail-folder-sync")) {
            errno = EIO;
            return -1;
        }
    } else {
        holdDatabaseSync(fd);
    }
    return real(fd);
}

int fdatasync(int fd)
{
    using Sync = int (*)(int);
    static const Sync real = next<Sync>("fdatasync");
    if (!isFolder(fd)) {
        holdDatabaseSync(fd);
    }
    return real(fd);
}

} // extern "C"
