// SPDX-License-Identifier: GPL-3.0-or-later
#include "service.h"

#include "apireply.h"
#include "htmlpage.h"
#include "log.h"
#include "pageshandler.h"

#include <algorithm>
#include <thread>

namespace kerbo {

namespace {

// Wires the store, the thread pools and the handlers together and answers requests through them.
// Service::open() gets a reader from the router and wraps it in a GuardedReader, which passes the
// body on, adds the security headers and turns exceptions into error replies. Handlers that use
// the lookup threads run after finish() has returned, where the guard can no longer catch
// anything, so onLookupThread() does its own catching. The members depend on each other by
// reference, which makes their order of construction and the order in stopWork() matter.
constexpr std::string_view kUploadPath = "/api2/screenshot";

// Uploads that may wait for an upload thread; their bodies count against the body budget
// meanwhile, so this only guards against a budget set far above the usual.
constexpr std::size_t kUploadQueue = 1024;
// Thumbnails that may wait to be made: a gallery page asks for at most a page of them.
constexpr std::size_t kThumbnailQueue = 256;

// The trailing slash belongs to the test: "/api2/version" is an API path, "/api2" alone is not. A
// path shorter than the prefix simply compares unequal.
bool isApi(const std::string& path)
{
    return path.compare(0, 6, "/api2/") == 0;
}

// A refusal the service raises itself, in the form the asker reads: Kerbo only shows the API's
// message element, a browser shows a page with the HTTP status.
HttpResponse refusal(const std::string& path, const char* apiText, int status,
                     std::string_view title, std::string_view cardHtml)
{
    // The status and title serve the page only; the API reply is built from its text alone.
    return isApi(path) ? apiMessage(apiText) : htmlPage(status, title, cardHtml);
}

// The reply has no security headers yet; failed() adds them before handing it out.
HttpResponse internalError(const std::string& path)
{
    return refusal(path, messages::kInternal, 500, "Error",
                   "<div class=\"card\"><h1>Something went wrong</h1><p>The service could not "
                   "complete the request.</p></div>");
}

// Adds the security headers to every answer and turns a failure inside the handler into an
// error reply.
class GuardedReader : public RequestReader
{
public:
    GuardedReader(Service& service, std::string path, std::unique_ptr<RequestReader> inner)
        : m_service(service)
        , m_path(std::move(path))
        , m_inner(std::move(inner))
    {}

    // Without an answer the body goes on and there is nothing to add headers to; only an early
    // refusal needs them here.
    std::optional<HttpResponse> take(std::string_view piece) override
    {
        try {
            auto answer = m_inner->take(piece);
            if (answer) {
                Service::addSecurityHeaders(*answer);
            }
            return answer;
        } catch (const StoreBusy& e) {
            // StoreBusy is caught ahead of its base std::exception; the other way round a busy
            // store would be answered as an internal error instead of "try again".
            m_service.logFailure(m_path, e);
            return m_service.busy(m_path);
        } catch (const std::exception& e) {
            return failure(e);
        }
    }

    // Catches only what is thrown during this call. An answer given later, from another thread,
    // still passes through the wrapped Responder and gets its headers there.
    void finish(Responder respond) override
    {
        try {
            // The lambda copies `respond` rather than moving it, because the catch blocks below
            // still need it.
            m_inner->finish(Responder(
                [respond](HttpResponse response) {
                    Service::addSecurityHeaders(response);
                    respond(std::move(response));
                },
                internalError(m_path)));
        } catch (const StoreBusy& e) {
            m_service.logFailure(m_path, e);
            // busy() has already added the headers, so this goes to the outer `respond` and not
            // through the wrapper.
            respond(m_service.busy(m_path));
        } catch (const std::exception& e) {
            respond(failure(e));
        }
    }

    std::uint64_t held() const override { return m_inner->held(); }
    bool authenticated() const override { return m_inner->authenticated(); }

private:
    // The exception's text goes to the log only; the client gets the general error reply.
    HttpResponse failure(const std::exception& e)
    {
        m_service.logFailure(m_path, e);
        return m_service.failed(m_path);
    }

    // A plain reference: the service must outlive every reader it has opened.
    Service& m_service;
    std::string m_path;
    std::unique_ptr<RequestReader> m_inner;
};

} // namespace

namespace {

// Sets only the pixel limit; the other fields keep the defaults of PngLimits.
PngLimits pngLimits(const ServerLimits& limits)
{
    PngLimits png;
    png.maxPixels = limits.maxPicturePixels;
    return png;
}

// Every failure answered "could not complete" leaves its cause in the log.
std::function<void(const std::string&)> reportTo(Log& log, std::string what)
{
    // The closure keeps a reference to the log, so the log must outlive the pools that hold it. An
    // entry reads "error in a lookup: " and then the cause.
    return [&log, what = std::move(what)](const std::string& error) {
        log.write("error in " + what + ": " + error);
    };
}

// Copies the two thread counts that can be set as limits into the thread plan. This has to happen
// before m_config is initialised, because the pool sizes and the number of store connections are
// taken from that plan.
ServiceConfig withLimitedPools(ServiceConfig config)
{
    config.threads.hashThreads = config.limits.hashThreads;
    config.threads.thumbnailThreads = config.limits.thumbnailThreads;
    return config;
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here: the
// configuration first, then the store, the pools, and then the handlers that keep references to
// them. Moving a handler's declaration above something it uses would hand it an object not yet
// built. `config` is moved from at once, so everything after reads m_config.
Service::Service(ServiceConfig config, Log& log)
    : m_config(withLimitedPools(std::move(config)))
    , m_log(log)
    , m_layout(m_config.dataDir)
    , m_store(openStore({m_config.dataDir, m_config.databaseUrl, m_config.picturesInData,
                         m_config.threads.storeConnections(), m_config.limits.databaseWait}))
    // Every connection has at most one request in flight: the queue never turns one away.
    , m_lookupPool(m_config.threads.lookupThreads, m_config.limits.maxConnections,
                   reportTo(log, "a lookup"))
    , m_hashPool(m_config.threads.hashThreads, m_config.limits.hashQueue,
                 reportTo(log, "a password check"))
    , m_uploadPool(m_config.threads.uploadThreads, kUploadQueue, reportTo(log, "an upload"))
    , m_thumbnailPool(m_config.threads.thumbnailThreads, kThumbnailQueue,
                      reportTo(log, "a thumbnail"))
    , m_throttle(m_store->throttleRecords())
    , m_signupLimiter(m_config.limits.signupsPerAddress, m_config.limits.signupWindow)
    , m_accounts(*m_store, m_hasher)
    , m_authenticator(*m_store)
    , m_login(*m_store, m_hasher, m_lookupPool, m_hashPool, m_throttle, m_log)
    , m_groups(*m_store, m_authenticator)
    , m_upload(*m_store, m_authenticator, m_uploadPool, PngValidator(pngLimits(m_config.limits)),
               m_config.publicUrl, m_config.limits.accountQuota, m_log)
    , m_delete(*m_store, m_authenticator, m_uploadPool)
    , m_webSessions(*m_store, m_config.publicUrl.compare(0, 8, "https://") == 0)
    , m_webLogin(m_webSessions, m_login)
    , m_gallery(*m_store, m_webSessions, m_uploadPool, m_config.publicUrl,
                m_config.limits.accountQuota)
    , m_thumbnails(*m_store, m_lookupPool, m_thumbnailPool, m_log)
    , m_version(m_layout.versions())
    , m_downloads(m_layout.downloads())
    , m_screenshots(*m_store)
    , m_signup(m_accounts, m_hashPool, m_signupLimiter, m_config.signup, m_log)
{
    m_removedLeftovers = m_store->removeLeftovers();
    // The sweeper is started here and not in the initialiser list, after the leftovers have been
    // removed. Being optional, it can also be ended by stopWork() before the pools stop.
    m_sweeper.emplace(*m_store, m_log, m_config.limits.expirySweep);
    addRoutes();
}

// Three kinds of route: add() runs the handler on the thread that calls finish(), onLookupThread()
// moves it to a lookup thread, and handlers that take a Responder decide themselves when to
// answer. The lambdas capture `this`, so the service must stay at its address. An exact path wins
// over a prefix in any order of registration.
void Service::addRoutes()
{
    m_router.addAsync("GET", "/api2/user/login",
                      [this](const auto& r, Responder respond) { m_login.handle(r, respond); });
    m_router.addAsync("GET", "/api2/groups",
                      onLookupThread([this](const auto& r) { return m_groups.handle(r); }));
    // The one route with a reader of its own; for the others a BufferedReader gathers the whole
    // body before the handler runs.
    m_router.addReader("POST", std::string(kUploadPath),
                       [this](HttpRequest head) { return m_upload.reader(std::move(head)); });
    m_router.addAsync("POST", "/api2/screenshot/delete",
                      [this](const auto& r, Responder respond) { m_delete.handle(r, respond); });
    m_router.add("GET", "/api2/version", [this](const auto& r) { return m_version.handle(r); });
    m_router.addPrefix("GET", std::string(DownloadsHandler::kPrefix),
                       [this](const auto& r) { return m_downloads.handle(r); });
    m_router.addPrefixAsync(
        "GET", std::string(ScreenshotHandler::kPrefix),
        onLookupThread([this](const auto& r) { return m_screenshots.handle(r); }));
    m_router.addPrefixAsync(
        "GET", std::string(ThumbnailHandler::kPrefix),
        [this](const auto& r, Responder respond) { m_thumbnails.handle(r, respond); });
    m_router.addAsync("GET", "/login",
                      onLookupThread([this](const auto& r) { return m_webLogin.form(r); }));
    m_router.addAsync("POST", "/login",
                      [this](const auto& r, Responder respond) { m_webLogin.submit(r, respond); });
    // Registered for POST only, so following a plain link to /logout gets 405 and ends no session.
    m_router.addAsync("POST", "/logout",
                      onLookupThread([this](const auto& r) { return m_webLogin.logout(r); }));
    m_router.addAsync("GET", "/gallery",
                      onLookupThread([this](const auto& r) { return m_gallery.page(r); }));
    m_router.addAsync("POST", "/gallery/delete",
                      [this](const auto& r, Responder respond) { m_gallery.remove(r, respond); });
    m_router.add("GET", "/gallery.js", &GalleryHandler::script);
    m_router.add("GET", "/", &PagesHandler::home);
    m_router.add("GET", "/help", &PagesHandler::help);
    m_router.add("GET", "/forgot", &PagesHandler::forgot);
    m_router.add("GET", "/style.css", &PagesHandler::style);
    m_router.add("GET", "/signup", [this](const auto& r) { return m_signup.form(r); });
    m_router.addAsync("POST", "/signup",
                      [this](const auto& r, Responder respond) { m_signup.submit(r, respond); });
    m_router.setNotFound(&PagesHandler::notFound);
}

// Wraps a handler that returns its answer into one that runs as a pool job. Each request is
// answered either by the job or, if the queue is full, right here.
Router::AsyncHandler Service::onLookupThread(Router::Handler handler)
{
    return [this, handler = std::move(handler)](const HttpRequest& request, Responder respond) {
        // The job gets its own copy of the request, since the reference points into a reader that
        // may be gone when the job runs. `respond` is copied too, because it is needed below when
        // the job is refused.
        const bool queued = m_lookupPool.post([this, handler, request, respond] {
            try {
                respond(handler(request));
            } catch (const StoreBusy& e) {
                logFailure(request.path, e);
                // The same order of catching as in GuardedReader, repeated because an exception on
                // a pool thread cannot reach the guard.
                respond(busy(request.path));
            } catch (const std::exception& e) {
                logFailure(request.path, e);
                respond(failed(request.path));
            }
        });
        if (!queued) {
            respond(busy(request.path));
        }
    };
}

// The guard is put around whatever the router returns, so refusals for unknown paths and wrong
// methods pass through it as well.
std::unique_ptr<RequestReader> Service::open(HttpRequest head)
{
    // Copied before `head` is moved: the arguments below may be evaluated in either order.
    std::string path = head.path;
    return std::make_unique<GuardedReader>(*this, std::move(path), m_router.open(std::move(head)));
}

void Service::logFailure(const std::string& path, const std::exception& e)
{
    m_log.write("error in " + path + ": " + e.what());
}

HttpResponse Service::failed(const std::string& path) const
{
    HttpResponse response = internalError(path);
    addSecurityHeaders(response);
    return response;
}

// Only the exact upload path gets the large limit. With the defaults that is 64 MiB, while
// "/api2/screenshot/delete" and unknown paths get 64 KiB.
std::size_t Service::bodyLimit(const std::string& path) const
{
    return path == kUploadPath ? m_config.limits.maxUploadBytes : m_config.limits.maxFormBytes;
}

// Needs no reader, so no guard is there to add the headers and it adds them itself.
HttpResponse Service::tooLarge(const std::string& path) const
{
    HttpResponse response =
        refusal(path, messages::kTooLarge, 413, "Too large",
                "<div class=\"card\"><h1>Too large</h1><p>The request is larger than this "
                "service accepts.</p></div>");
    addSecurityHeaders(response);
    return response;
}

// Uses neither the store nor a pool, so it can still be built when both are exhausted.
HttpResponse Service::busy(const std::string& path) const
{
    HttpResponse response =
        refusal(path, messages::kBusy, 503, "Busy",
                "<div class=\"card\"><h1>Busy</h1><p>The service is busy. Please try again in "
                "a moment.</p></div>");
    addSecurityHeaders(response);
    return response;
}

void Service::addSecurityHeaders(HttpResponse& response)
{
    response.headers.emplace_back("X-Content-Type-Options", "nosniff");
    // Scripts and styles may come only from this service, which rules out inline ones; that is why
    // /gallery.js and /style.css are routes of their own.
    response.headers.emplace_back("Content-Security-Policy",
                                  "default-src 'none'; img-src 'self'; style-src 'self'; "
                                  "script-src 'self'; connect-src 'none'; "
                                  "form-action 'self'; base-uri 'none'; frame-ancestors 'none'");
    response.headers.emplace_back("Referrer-Policy", "same-origin");
    // Says the same as frame-ancestors 'none' to browsers that do not know that directive.
    response.headers.emplace_back("X-Frame-Options", "DENY");
}

} // namespace kerbo
