#include "service.h"

#include "apireply.h"
#include "htmlpage.h"
#include "log.h"
#include "pageshandler.h"
#include "screenshotstore.h"

#include <set>

namespace kerbo {

namespace {

constexpr std::string_view kUploadPath = "/api2/screenshot";

const DataLayout& prepared(const DataLayout& layout)
{
    layout.create();
    return layout;
}

bool isApi(const std::string& path)
{
    return path.compare(0, 6, "/api2/") == 0;
}

// A refusal the service raises itself, in the form the asker reads: Kerbo only shows the API's
// message element, a browser shows a page with the HTTP status.
HttpResponse refusal(const std::string& path, const char* apiText, int status,
                     std::string_view title, std::string_view cardHtml)
{
    return isApi(path) ? apiMessage(apiText) : htmlPage(status, title, cardHtml);
}

} // namespace

Service::Service(ServiceConfig config, Log& log)
    : m_config(std::move(config))
    , m_log(log)
    , m_layout(m_config.dataDir)
    , m_db(prepared(m_layout).database().string())
    , m_files(m_layout.pictures())
    , m_accounts(m_db, m_hasher)
    , m_authenticator(m_db)
    , m_login(m_db, m_hasher, m_throttle, m_log)
    , m_groups(m_db, m_authenticator)
    , m_upload(m_db, m_authenticator, m_files, PngValidator(), m_config.publicUrl, m_log)
    , m_version(m_layout.versions())
    , m_downloads(m_layout.downloads())
    , m_screenshots(m_db, m_files)
    , m_signup(m_accounts, m_log)
{
    std::vector<std::string> ids;
    {
        auto lock = m_db.lock();
        ids = ScreenshotStore(m_db).allIds();
    }
    m_removedLeftovers = m_files.cleanUp(std::set<std::string>(ids.begin(), ids.end()));
    addRoutes();
}

void Service::addRoutes()
{
    m_router.add("GET", "/api2/user/login", [this](const auto& r) { return m_login.handle(r); });
    m_router.add("GET", "/api2/groups", [this](const auto& r) { return m_groups.handle(r); });
    m_router.add("POST", std::string(kUploadPath),
                 [this](const auto& r) { return m_upload.handle(r); });
    m_router.add("GET", "/api2/version", [this](const auto& r) { return m_version.handle(r); });
    m_router.addPrefix("GET", std::string(DownloadsHandler::kPrefix),
                       [this](const auto& r) { return m_downloads.handle(r); });
    m_router.addPrefix("GET", std::string(ScreenshotHandler::kPrefix),
                       [this](const auto& r) { return m_screenshots.handle(r); });
    m_router.add("GET", "/", &PagesHandler::home);
    m_router.add("GET", "/help", &PagesHandler::help);
    m_router.add("GET", "/forgot", &PagesHandler::forgot);
    m_router.add("GET", "/style.css", &PagesHandler::style);
    m_router.add("GET", "/signup", [this](const auto& r) { return m_signup.form(r); });
    m_router.add("POST", "/signup", [this](const auto& r) { return m_signup.submit(r); });
    m_router.setNotFound(&PagesHandler::notFound);
}

HttpResponse Service::handle(const HttpRequest& request)
{
    HttpResponse response;
    try {
        response = m_router.route(request);
    } catch (const std::exception& e) {
        m_log.write(std::string("error in ") + request.method + " " + request.path + ": " +
                    e.what());
        response = refusal(request.path, messages::kInternal, 500, "Error",
                           "<div class=\"card\"><h1>Something went wrong</h1><p>The service "
                           "could not complete the request.</p></div>");
    }
    addSecurityHeaders(response);
    return response;
}

std::size_t Service::bodyLimit(const std::string& path) const
{
    return path == kUploadPath ? m_config.maxUploadBytes : m_config.maxFormBytes;
}

HttpResponse Service::tooLarge(const std::string& path) const
{
    HttpResponse response =
        refusal(path, messages::kTooLarge, 413, "Too large",
                "<div class=\"card\"><h1>Too large</h1><p>The request is larger than this "
                "service accepts.</p></div>");
    addSecurityHeaders(response);
    return response;
}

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
    response.headers.emplace_back("Content-Security-Policy",
                                  "default-src 'none'; img-src 'self'; style-src 'self'; "
                                  "form-action 'self'; base-uri 'none'; frame-ancestors 'none'");
    response.headers.emplace_back("Referrer-Policy", "same-origin");
    response.headers.emplace_back("X-Frame-Options", "DENY");
}

} // namespace kerbo
