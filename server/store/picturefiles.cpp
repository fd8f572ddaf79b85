// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturefiles.h"

#include "sessioncrypto.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kerbo {

namespace {

// Stores pictures as files that get their real name only once their data is on disk. start()
// writes a temporary file and has the kernel begin flushing it; place() waits for the flush and
// renames; the draft's destructor deletes what was not placed. FilePictureDraft adds the database
// row after place() and removes the file again if that fails. cleanUp() recognises leftovers by
// the two suffixes here.
constexpr std::string_view kSuffix = ".png";
constexpr std::string_view kTempSuffix = ".tmp";

// Loops because write() may take only part of the bytes or be interrupted. On false, errno still
// holds the reason.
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

// Letters, digits, '-' and '_' leave no room for a slash or a dot, so a valid id cannot point
// outside the folder. pathOf() uses the id as it stands, so this test has to come first.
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
                                                         std::string_view bytes)
{
    auto draft = std::make_unique<Draft>();
    draft->m_id = id;
    draft->m_bytes = bytes;
    draft->m_target = pathOf(id);
    // The random part keeps two drafts of one id apart.
    draft->m_temp = m_folder / (id + "." + SessionCrypto::randomId(6) + std::string(kTempSuffix));
    // A failed write is not reported here: the draft stays without a descriptor and place() writes
    // again.
    if (draft->write()) {
        // The disk starts on the data now; place() only waits for what is left of it.
        ::sync_file_range(draft->m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    return draft;
}

bool PictureFiles::Draft::write()
{
    // O_EXCL refuses a name that exists, so a draft does not write into another's file.
    m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
    if (m_fd >= 0 && writeAll(m_fd, m_bytes)) {
        return true;
    }
    // Copied before close() and unlink() can change errno.
    m_error = std::strerror(errno);
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_temp.c_str());
    }
    return false;
}

PictureFiles::Draft::~Draft()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    // Empty after a successful place(), so the renamed picture is not touched.
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
    }
}

void PictureFiles::Draft::place()
{
    if (m_fd < 0 && !write()) {
        throw StoreError("cannot write picture " + m_id + ": " + m_error);
    }
    // Flushed before the rename, or a crash could leave the real name on incomplete data.
    const bool synced = ::fsync(m_fd) == 0;
    const int savedErrno = errno;
    ::close(m_fd);
    m_fd = -1;
    // A failed flush skips the rename; m_temp then stays set and the destructor deletes the file.
    if (!synced || ::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        throw StoreError("cannot write picture " + m_id + ": " +
                         std::strerror(synced ? errno : savedErrno));
    }
    m_temp.clear();
}

namespace {

class FilePictureDraft : public PictureDraft
{
public:
    FilePictureDraft(PictureFiles& files, std::unique_ptr<PictureFiles::Draft> file,
                     PictureFiles::AddRow addRow)
        : m_files(files)
        , m_file(std::move(file))
        , m_addRow(std::move(addRow))
    {}

    void commit(const ScreenshotRecord& record) override
    {
        // The file is whole on disk before its row exists: a crash in between leaves at worst
        // a file without a row, which the next start removes.
        m_file->place();
        try {
            m_addRow(record);
        } catch (...) {
            // The file is found by record.id, which has to be the id the draft was started with.
            m_files.remove(record.id);
            throw;
        }
    }

private:
    PictureFiles& m_files;
    std::unique_ptr<PictureFiles::Draft> m_file;
    PictureFiles::AddRow m_addRow;
};

} // namespace

// Writing begins here, not at commit. The returned draft refers to this object, which has to
// outlive it.
std::unique_ptr<PictureDraft> PictureFiles::draft(const std::string& id, std::string_view bytes,
                                                  AddRow addRow)
{
    return std::make_unique<FilePictureDraft>(*this, start(id, bytes), std::move(addRow));
}

// A rename changes the folder, not the file, so the folder itself is what gets flushed.
void PictureFiles::syncFolder()
{
    const int fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const std::string reason = std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        throw StoreError("cannot make the new pictures' names durable in " + m_folder.string() +
                         ": " + reason);
    }
    ::close(fd);
}

// A missing file or a failed delete goes unreported.
void PictureFiles::remove(const std::string& id)
{
    std::error_code ignored;
    std::filesystem::remove(pathOf(id), ignored);
}

// knownIds has to be complete, since a picture whose id is absent counts as an orphan. With a
// minAge of 3600, an orphan written ten minutes ago stays and one from two hours ago goes.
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
        // The file "abcdefgh.png" is looked up as "abcdefgh".
        const bool orphan =
            isPicture && knownIds.count(name.substr(0, name.size() - kSuffix.size())) == 0;
        std::error_code timeError;
        const bool oldEnough = minAge.count() == 0 || entry.last_write_time(timeError) < youngest;
        // A time that cannot be read comes back as the earliest possible one and would look old;
        // timeError keeps such a file.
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
