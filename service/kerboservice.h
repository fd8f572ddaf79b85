// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "servicesession.h"

#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>
#include <optional>

class KerboRestClient;
class QDomDocument;
class ServiceReply;

// The one object through which the program talks to the web service. Each request goes out
// through a request client of its own and returns the ServiceReply that tells its caller the
// outcome. The service keeps the session: the one of the last successful log-in, with the
// credentials that obtained it. A log-in that fails leaves the session as it was, so a wrong
// password tried in the settings never spoils the uploads of the account that works.
//
// There is one service in a program, made at the first instance() call and owned by the
// application object; nothing else creates or deletes it.
class KerboService : public QObject
{
    Q_OBJECT

public:
    // The lifetimes the service offers for an upload, in seconds: an hour, a day, a week and
    // 30 days (0, never, besides).
    static constexpr int kExpiryChoices[] = {3600, 86400, 7 * 86400, 30 * 86400};

    static KerboService* instance();

    ServiceReply* login(const QString& email, const QString& password);
    ServiceReply* getGroups();
    // `expiresIn`: seconds after which the service removes the screenshot, 0 for never (one of
    // kExpiryChoices).
    ServiceReply* postScreenshot(const QString& title, const QString& description,
                                 const QPixmap& picture, int groupId, int expiresIn = 0);
    // Deletes one of the account's screenshots by its id: deleted() or notdeleted() with the
    // service's reason (gone already, another account's) or why it could not be reached.
    ServiceReply* deleteScreenshot(const QString& id);
    ServiceReply* getVersion();

    // Forgets the session, so that the next upload logs in again (the service address changed).
    void logOut();

    bool isLogged() const;
    bool canUseGroups() const;

    // Scheme and host of the service, no trailing slash; the web pages (help, sign-up,
    // password reset) live under it too. It is the settings' service address, read again for
    // every request; tests may point the service at their own server instead (setBaseUrl),
    // and the empty text goes back to the setting.
    QString baseUrl() const;
    void setBaseUrl(const QString& url);

private:
    explicit KerboService(QObject* parent);
    ~KerboService() override;

    // What a request makes of a reply that went through and holds no "message" element: it
    // emits the success on the caller's reply and returns nothing, or returns the failure
    // message.
    using Reader = std::function<std::optional<QString>(const QDomDocument&, ServiceReply*)>;
    using FailureSignal = void (ServiceReply::*)(QString);
    // A request client whose outcome goes to its caller's reply: a failed transfer or a
    // "message" element is told by fail, anything else is read by read. Without fail, read
    // gets every reply (the version request, which tells no failures).
    KerboRestClient* newClient(FailureSignal fail, Reader read);
    void finish(const QString& response, KerboRestClient* client, FailureSignal fail,
                const Reader& read);
    // The caller's reply of this client's request.
    static ServiceReply* replyOf(KerboRestClient* client);

    ServiceSession m_session;
    QString m_testBaseUrl;
};
