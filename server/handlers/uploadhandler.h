#pragma once

#include "httptypes.h"
#include "pngvalidator.h"

#include <string>

namespace kerbo {

class Authenticator;
class Database;
class Log;
class PictureFiles;

// POST /api2/screenshot: checks and stores an uploaded picture and answers with its address.
class UploadHandler
{
public:
    static constexpr std::size_t kMaxTitleLength = 500;
    static constexpr std::size_t kMaxDescriptionLength = 10000;

    UploadHandler(Database& db, Authenticator& authenticator, PictureFiles& files,
                  PngValidator validator, std::string publicUrl, Log& log)
        : m_db(db)
        , m_authenticator(authenticator)
        , m_files(files)
        , m_validator(validator)
        , m_publicUrl(std::move(publicUrl))
        , m_log(log)
    {}

    HttpResponse handle(const HttpRequest& request);

private:
    Database& m_db;
    Authenticator& m_authenticator;
    PictureFiles& m_files;
    PngValidator m_validator;
    std::string m_publicUrl;
    Log& m_log;
};

} // namespace kerbo
