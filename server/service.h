// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accountmanager.h"
#include "authenticator.h"
#include "datalayout.h"
#include "deletehandler.h"
#include "downloadshandler.h"
#include "expirysweeper.h"
#include "galleryhandler.h"
#include "groupshandler.h"
#include "httptypes.h"
#include "loginhandler.h"
#include "loginthrottle.h"
#include "openstore.h"
#include "passwordhasher.h"
#include "router.h"
#include "screenshothandler.h"
#include "serverlimits.h"
#include "signuphandler.h"
#include "signuplimiter.h"
#include "threadplan.h"
#include "thumbnailhandler.h"
#include "uploadhandler.h"
#include "webloginhandler.h"
#include "websessions.h"
#include "workpool.h"

#include <optional>

#include <string>

namespace kerbo {

class Log;

struct ServiceConfig
{
    std::filesystem::path dataDir;
    // Empty: the SQLite database in the data folder.
    std::string databaseUrl;
    bool picturesInData = false;
    std::string publicUrl; // no trailing slash
    ServerLimits limits;
    ThreadPlan threads;
    // Whether people may make their own accounts on the sign-up page.
    bool signup = true;
};

// The whole web service without the network: it opens the data folder and turns requests into
// responses. The HTTP server in front of it only moves bytes.
class Service
{
public:
    Service(ServiceConfig config, Log& log);
    // Finishes the pools' work first: their jobs use the handlers and the store.
    ~Service() { stopWork(); }

    // The reader of a request whose header has arrived. Its answers carry the security
    // headers; a failure inside becomes an error reply.
    std::unique_ptr<RequestReader> open(HttpRequest head);

    std::size_t bodyLimit(const std::string& path) const;
    // The answer to a request whose body is over the limit.
    HttpResponse tooLarge(const std::string& path) const;
    // The answer when the server holds as many request bodies as it may.
    HttpResponse busy(const std::string& path) const;
    // The answer when the service could not complete a request.
    HttpResponse failed(const std::string& path) const;

    // Finishes the password hashes and uploads still queued and ends their threads: their
    // answers go to connections whose threads must still run.
    void stopWork()
    {
        m_sweeper.reset();
        m_lookupPool.stop();
        m_hashPool.stop();
        m_uploadPool.stop();
        m_thumbnailPool.stop();
    }

    int removedLeftovers() const { return m_removedLeftovers; }

    // Runs `job` on a lookup thread; false when their queue is full.
    bool postLookup(std::function<void()> job) { return m_lookupPool.post(std::move(job)); }

    static void addSecurityHeaders(HttpResponse& response);
    void logFailure(const std::string& path, const std::exception& e);

private:
    void addRoutes();
    // A handler that reads or writes the store, run on the lookup threads so that the
    // connection's thread never waits for the database.
    Router::AsyncHandler onLookupThread(Router::Handler handler);

    ServiceConfig m_config;
    Log& m_log;
    DataLayout m_layout;
    std::unique_ptr<Store> m_store;
    PasswordHasher m_hasher;
    WorkPool m_lookupPool;
    WorkPool m_hashPool;
    WorkPool m_uploadPool;
    WorkPool m_thumbnailPool;
    LoginThrottle m_throttle;
    SignupLimiter m_signupLimiter;
    AccountManager m_accounts;
    Authenticator m_authenticator;
    LoginHandler m_login;
    GroupsHandler m_groups;
    UploadHandler m_upload;
    DeleteHandler m_delete;
    WebSessions m_webSessions;
    WebLoginHandler m_webLogin;
    GalleryHandler m_gallery;
    ThumbnailHandler m_thumbnails;
    VersionHandler m_version;
    DownloadsHandler m_downloads;
    ScreenshotHandler m_screenshots;
    SignupHandler m_signup;
    Router m_router;
    std::optional<ExpirySweeper> m_sweeper;
    int m_removedLeftovers = 0;
};

} // namespace kerbo
