// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store.h"

#include <chrono>
#include <filesystem>
#include <functional>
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
    // Dropped unplaced, it leaves nothing.
    class Draft
    {
    public:
        ~Draft();
        // Waits until the data is on the disk and gives the file its real name (writing it
        // all now when the early write failed). The file is whole under its name afterwards;
        // the name itself survives a crash only after the next syncFolder(), which can serve
        // several files at once. Throws StoreError.
        void place();
        const std::string& id() const { return m_id; }

    private:
        friend class PictureFiles;
        bool write();

        std::string m_id;
        std::string_view m_bytes;
        int m_fd = -1;
        std::filesystem::path m_temp;
        std::filesystem::path m_target;
        std::string m_error;
    };

    // Starts writing `bytes` (which must outlive the draft) as the picture `id`.
    std::unique_ptr<Draft> start(const std::string& id, std::string_view bytes);
    // The store's draft of a picture kept here: its commit places the file, then adds the row
    // with `addRow` (removing the file again when that throws).
    using AddRow = std::function<void(const ScreenshotRecord&)>;
    std::unique_ptr<PictureDraft> draft(const std::string& id, std::string_view bytes,
                                        AddRow addRow);
    // Makes the names of the files placed so far durable; throws StoreError when it cannot.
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
