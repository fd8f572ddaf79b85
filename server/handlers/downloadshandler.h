// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

#include <filesystem>
#include <optional>

namespace kerbo {

// GET /downloads/...: the files under the downloads folder (update scripts and what they name),
// and nothing outside it.
class DownloadsHandler
{
public:
    static constexpr std::string_view kPrefix = "/downloads/";

    explicit DownloadsHandler(std::filesystem::path folder)
        : m_folder(std::move(folder))
    {}

    HttpResponse handle(const HttpRequest& request) const;

    // The file a request path names, when it is a regular file inside the folder.
    std::optional<std::filesystem::path> resolve(const std::string& requestPath) const;

private:
    std::filesystem::path m_folder;
};

// GET /api2/version: the highest numeric folder under downloads/versions, 0 without one.
class VersionHandler
{
public:
    explicit VersionHandler(std::filesystem::path versionsFolder)
        : m_folder(std::move(versionsFolder))
    {}

    HttpResponse handle(const HttpRequest& request) const;
    long newestVersion() const;

private:
    std::filesystem::path m_folder;
};

} // namespace kerbo
