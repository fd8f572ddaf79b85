#pragma once

#include "store.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace kerbo {

// The picture files under DATA/pictures. A picture is written to a temporary name, flushed to
// disk and renamed, so a reader or a crash never meets a partial file under a real name.
class PictureFiles
{
public:
    explicit PictureFiles(std::filesystem::path folder);

    // A picture written under a temporary name, its data already on the way to the disk.
    // Dropped unfinished, it leaves nothing.
    class Draft : public PictureDraft
    {
    public:
        ~Draft() override;
        // Waits until the data is on the disk and gives the file its real name.
        bool finish(std::string& error);

    private:
        friend class PictureFiles;
        int m_fd = -1;
        std::filesystem::path m_temp;
        std::filesystem::path m_target;
    };

    std::unique_ptr<Draft> start(const std::string& id, std::string_view bytes, std::string& error);
    // Finishes `draft` (one of start()'s) or, without one, writes the file now. The file is
    // whole under its name once this returns true; the name itself survives a crash only
    // after the next syncFolder(), which can serve several writes at once.
    bool place(const std::string& id, std::string_view bytes, std::unique_ptr<PictureDraft> draft,
               std::string& error);
    void syncFolder();
    void remove(const std::string& id);
    std::filesystem::path pathOf(const std::string& id) const;

    // Removes temporary files and pictures without a row, left behind by a crash, when they
    // are older than `minAge` (a folder shared by several servers holds uploads in progress).
    int cleanUp(const std::set<std::string>& knownIds,
                std::chrono::seconds minAge = std::chrono::seconds(0));

    // Ids look like those `SessionCrypto::randomId` makes; nothing else names a file here.
    static bool isValidId(std::string_view id);

private:
    std::filesystem::path m_folder;
};

} // namespace kerbo
