#pragma once

#include "httptypes.h"

namespace kerbo {

class Database;
class PictureFiles;

// GET /s/{id} (the page of an uploaded screenshot) and /s/{id}.png (the picture).
class ScreenshotHandler
{
public:
    static constexpr std::string_view kPrefix = "/s/";

    ScreenshotHandler(Database& db, PictureFiles& files)
        : m_db(db)
        , m_files(files)
    {}

    HttpResponse handle(const HttpRequest& request);

private:
    Database& m_db;
    PictureFiles& m_files;
};

} // namespace kerbo
