#pragma once

#include "group.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

class KerboRestClient;
class ServiceReply;

// The one object through which the program talks to the web service. Each request goes out
// through a fresh KerboRestClient; its outcome is told by the ServiceReply the request
// returns, to its caller alone, and by the service's signals of the same names to anyone who
// watches every reply. The service also keeps the log-in state (credentials of the last login
// call, session id and account type of the last log-in reply).
//
// A failed transfer is reported as such: the failure message is "Could not reach the service
// at <address>: <reason>". An empty failure message means the service refused without a word.
class KerboService : public QObject
{
    Q_OBJECT

public:
    static KerboService* instance();

    KerboService();
    ~KerboService() override;

    ServiceReply* login(const QString& email, const QString& password);
    ServiceReply* getGroups();
    ServiceReply* postScreenshot(const QString& title, const QString& description,
                                 const QPixmap& picture, int groupId);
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

signals:
    void logged();
    void notlogged(QString message);
    void posted(QString url);
    void postprogress(qint64 progress, qint64 total);
    void notposted(QString message);
    void getgroups(QList<Group> groups);
    void getgroupsfail(QString message);
    void getversion(int version);

private slots:
    void onLogin(QString response, KerboRestClient* client);
    void onPostScreenshot(QString response, KerboRestClient* client);
    void onPostProgress(qint64 progress, qint64 total);
    void onGetGroups(QString response, KerboRestClient* client);
    void onGetVersion(QString response, KerboRestClient* client);

private:
    using ReplySlot = void (KerboService::*)(QString, KerboRestClient*);
    KerboRestClient* newClient(ReplySlot slot);
    // The caller's reply of this client's request.
    static ServiceReply* replyOf(KerboRestClient* client);
    // The failure message of a failed transfer, or the empty text when the exchange went
    // through.
    static QString transferFailure(const QString& response, KerboRestClient* client);

    struct Credentials
    {
        QString email;
        QString password;
    };
    // What each log-in in flight sent: a session goes with the credentials that obtained it,
    // even when another log-in was made in the meantime.
    QHash<KerboRestClient*, Credentials> m_loginsSent;

    QString m_sessionId;
    QString m_email;
    QString m_password;
    qint32 m_accountType = 0;
    QString m_testBaseUrl;
};
