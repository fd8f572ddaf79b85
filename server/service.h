#pragma once

#include "accountmanager.h"
#include "authenticator.h"
#include "database.h"
#include "datalayout.h"
#include "downloadshandler.h"
#include "groupshandler.h"
#include "httptypes.h"
#include "loginhandler.h"
#include "loginthrottle.h"
#include "passwordhasher.h"
#include "picturefiles.h"
#include "router.h"
#include "screenshothandler.h"
#include "signuphandler.h"
#include "uploadhandler.h"

#include <string>

namespace kerbo {

class Log;

struct ServiceConfig
{
    std::filesystem::path dataDir;
    std::string publicUrl; // no trailing slash
    // The whole form body of an upload, Base64 picture included.
    std::size_t maxUploadBytes = 64u << 20;
    // Bodies of every other request (forms, stray posts).
    std::size_t maxFormBytes = 64u << 10;
};

// The whole web service without the network: it opens the data folder and turns requests into
// responses. The HTTP server in front of it only moves bytes.
class Service
{
public:
    Service(ServiceConfig config, Log& log);

    // Never throws: a failure inside becomes an error reply.
    HttpResponse handle(const HttpRequest& request);

    std::size_t bodyLimit(const std::string& path) const;
    // The answer to a request whose body is over the limit.
    HttpResponse tooLarge(const std::string& path) const;
    // The answer when the server holds as many request bodies as it may.
    HttpResponse busy(const std::string& path) const;

    int removedLeftovers() const { return m_removedLeftovers; }

private:
    void addRoutes();
    static void addSecurityHeaders(HttpResponse& response);

    ServiceConfig m_config;
    Log& m_log;
    DataLayout m_layout;
    Database m_db;
    PasswordHasher m_hasher;
    LoginThrottle m_throttle;
    PictureFiles m_files;
    AccountManager m_accounts;
    Authenticator m_authenticator;
    LoginHandler m_login;
    GroupsHandler m_groups;
    UploadHandler m_upload;
    VersionHandler m_version;
    DownloadsHandler m_downloads;
    ScreenshotHandler m_screenshots;
    SignupHandler m_signup;
    Router m_router;
    int m_removedLeftovers = 0;
};

} // namespace kerbo
