#pragma once

#include <chrono>
#include <filesystem>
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

    // The file is whole under its name once this returns true; the name itself survives a
    // crash only after the next syncFolder(), which can serve several writes at once.
    bool write(const std::string& id, std::string_view bytes, std::string& error);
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
