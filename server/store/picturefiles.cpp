#include "picturefiles.h"

#include "sessioncrypto.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kerbo {

namespace {

constexpr std::string_view kSuffix = ".png";
constexpr std::string_view kTempSuffix = ".tmp";

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

PictureFiles::PictureFiles(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
    std::filesystem::create_directories(m_folder);
}

std::filesystem::path PictureFiles::pathOf(const std::string& id) const
{
    return m_folder / (id + std::string(kSuffix));
}

bool PictureFiles::isValidId(std::string_view id)
{
    if (id.size() < 8 || id.size() > 64) {
        return false;
    }
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<PictureFiles::Draft> PictureFiles::start(const std::string& id,
                                                         std::string_view bytes, std::string& error)
{
    auto draft = std::make_unique<Draft>();
    draft->m_target = pathOf(id);
    draft->m_temp = m_folder / (id + "." + SessionCrypto::randomId(6) + std::string(kTempSuffix));
    draft->m_fd = ::open(draft->m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
    if (draft->m_fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    if (!writeAll(draft->m_fd, bytes)) {
        error = std::strerror(errno);
        return nullptr;
    }
    // The disk starts on the data now; finish() only waits for what is left of it.
    ::sync_file_range(draft->m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return draft;
}

PictureFiles::Draft::~Draft()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
    }
}

bool PictureFiles::Draft::finish(std::string& error)
{
    const bool synced = ::fsync(m_fd) == 0;
    const int savedErrno = errno;
    ::close(m_fd);
    m_fd = -1;
    if (!synced || ::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        error = std::strerror(synced ? errno : savedErrno);
        return false;
    }
    m_temp.clear();
    return true;
}

bool PictureFiles::place(const std::string& id, std::string_view bytes,
                         std::unique_ptr<PictureDraft> draft, std::string& error)
{
    auto* started = dynamic_cast<Draft*>(draft.get());
    if (started) {
        return started->finish(error);
    }
    auto now = start(id, bytes, error);
    return now && now->finish(error);
}

void PictureFiles::syncFolder()
{
    const int fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void PictureFiles::remove(const std::string& id)
{
    std::error_code ignored;
    std::filesystem::remove(pathOf(id), ignored);
}

int PictureFiles::cleanUp(const std::set<std::string>& knownIds, std::chrono::seconds minAge)
{
    int removed = 0;
    const auto youngest = std::filesystem::file_time_type::clock::now() - minAge;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec)) {
        const std::string name = entry.path().filename().string();
        const bool isTemp =
            name.size() > kTempSuffix.size() &&
            name.compare(name.size() - kTempSuffix.size(), kTempSuffix.size(), kTempSuffix) == 0;
        const bool isPicture =
            name.size() > kSuffix.size() &&
            name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
        const bool orphan =
            isPicture && knownIds.count(name.substr(0, name.size() - kSuffix.size())) == 0;
        std::error_code timeError;
        const bool oldEnough = minAge.count() == 0 || entry.last_write_time(timeError) < youngest;
        if ((isTemp || orphan) && oldEnough && !timeError) {
            std::error_code ignored;
            if (std::filesystem::remove(entry.path(), ignored)) {
                ++removed;
            }
        }
    }
    return removed;
}

} // namespace kerbo
