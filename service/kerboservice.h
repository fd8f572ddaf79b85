#pragma once

#include "group.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

class KerboRestClient;

// The one object through which the program talks to the web service. Each request goes out
// through a fresh KerboRestClient and is answered by one of the signals below; the service
// also keeps the log-in state (credentials of the last login call, session id and account
// type of the last log-in reply).
class KerboService : public QObject
{
    Q_OBJECT

public:
    static KerboService* instance();

    KerboService();
    ~KerboService() override;

    void login(const QString& email, const QString& password);
    void getGroups();
    void postScreenshot(const QString& title, const QString& description, const QPixmap& picture,
                        int groupId);
    void getVersion();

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

    QString m_sessionId;
    QString m_email;
    QString m_password;
    qint32 m_accountType = 0;
    QString m_testBaseUrl;
};
