// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloadshandler.h"

#include "formdata.h"
#include "xmlwriter.h"

#include <algorithm>
#include <charconv>

namespace kerbo {

namespace fs = std::filesystem;

namespace {

// Serves files out of one folder and reports the highest numbered subfolder of another. A download
// path goes through resolve, which decodes it, checks it segment by segment and then compares
// canonical paths, so handle gets either a regular file inside the folder or nothing, which it
// answers with 404. The version lookup scans its folder again on each request, so a new numbered
// folder counts without a restart.
bool endsWith(const std::string& text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

HttpResponse notFound()
{
    HttpResponse r;
    r.status = 404;
    r.body = "Not found\n";
    return r;
}

} // namespace

std::optional<fs::path> DownloadsHandler::resolve(const std::string& requestPath) const
{
    // A path shorter than the prefix compares unequal too, so the substr below cannot start past
    // the end.
    if (requestPath.compare(0, kPrefix.size(), kPrefix) != 0) {
        return std::nullopt;
    }
    // Decoding comes before the split, so the segment checks see the names that will reach the
    // file system.
    const auto relative =
        FormData::decodeComponent(std::string_view(requestPath).substr(kPrefix.size()), false);
    if (!relative || relative->empty()) {
        return std::nullopt;
    }
    fs::path path = m_folder;
    std::size_t start = 0;
    // The `<=` makes a trailing slash yield one last empty segment: for "a/" start becomes 2,
    // equal to the size, and the path is refused.
    while (start <= relative->size()) {
        std::size_t end = relative->find('/', start);
        if (end == std::string::npos) {
            end = relative->size();
        }
        const std::string segment = relative->substr(start, end - start);
        if (segment.empty() || segment == "." || segment == ".." ||
            segment.find_first_of(std::string("\\\0", 2)) != std::string::npos) {
            return std::nullopt;
        }
        path /= segment;
        start = end + 1;
    }
    // A link inside the folder must not lead out of it either.
    std::error_code pathError;
    std::error_code rootError;
    const fs::path real = fs::canonical(path, pathError);
    const fs::path root = fs::canonical(m_folder, rootError);
    if (pathError || rootError) {
        return std::nullopt;
    }
    std::error_code ec;
    // Compares whole path components, so with root /srv/dl the file /srv/dl2/x does not match.
    // Root used up to its end means the file lies below it.
    const auto mismatch = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (mismatch.first != root.end() || !fs::is_regular_file(real, ec)) {
        return std::nullopt;
    }
    return real;
}

HttpResponse DownloadsHandler::handle(const HttpRequest& request) const
{
    const auto file = resolve(request.path);
    if (!file) {
        return notFound();
    }
    HttpResponse r;
    const std::string name = file->filename().string();
    r.contentType = endsWith(name, ".xml") ? "application/xml" : "application/octet-stream";
    r.file = *file;
    r.headers.emplace_back("Cache-Control", "no-cache");
    return r;
}

long VersionHandler::newestVersion() const
{
    long newest = 0;
    std::error_code ec;
    // If the folder cannot be opened, this overload yields an end iterator and the result stays 0.
    for (const auto& entry : fs::directory_iterator(m_folder, ec)) {
        const std::string name = entry.path().filename().string();
        long value = 0;
        // The whole name must be a number: "12" counts, while "12a" stops at the a and is skipped.
        const auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), value);
        // The client reads the number as a 32-bit integer.
        if (err == std::errc() && end == name.data() + name.size() && name[0] != '-' &&
            value <= 2147483647L && entry.is_directory(ec)) {
            newest = std::max(newest, value);
        }
    }
    return newest;
}

HttpResponse VersionHandler::handle(const HttpRequest&) const
{
    return HttpResponse::xml(XmlWriter("response").element("version", newestVersion()).finish());
}

} // namespace kerbo
