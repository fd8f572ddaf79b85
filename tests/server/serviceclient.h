// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>

// Speaks to a running kerbo-server the way Kerbo does: strictly percent-encoded queries and
// form bodies, Basic credentials of the e-mail and password digest, replies read as Latin-1.
class ServiceClient
{
public:
    using Fields = QList<QPair<QString, QString>>;

    struct Reply
    {
        int status = 0;
        bool networkError = false;
        QByteArray body;
        QByteArray header(const QByteArray& name) const;
        QList<QPair<QByteArray, QByteArray>> headers;
        // The text of the first element with this tag, as the client reads it; null if absent.
        QString element(const QString& tag) const;
        QStringList elements(const QString& tag) const;
    };

    explicit ServiceClient(QString baseUrl);

    static QByteArray encode(const Fields& fields);
    // Sends bytes as they are on a connection of their own and returns all that comes back,
    // for requests a well-behaved client would never send. `from` is the loopback address to
    // send from (127.0.0.1 when empty).
    static QByteArray raw(quint16 port, const QByteArray& request, const QString& from = {});

    Reply get(const QString& path, const Fields& query = {}, const QString& user = {},
              const QString& password = {});
    Reply getRaw(const QString& pathAndQuery, const QString& user = {},
                 const QString& password = {});
    Reply post(const QString& path, const QByteArray& body, const QString& user = {},
               const QString& password = {});

    // Logs in with a typed password; the session id or "" when refused.
    QString login(const QString& email, const QString& typedPassword);
    // Uploads a PNG as Kerbo does.
    Reply upload(const QString& email, const QString& typedPassword, const QString& sessionId,
                 const QByteArray& png, const QString& title = {}, const QString& description = {},
                 int groupId = 0);
    // The same with further fields, e.g. {{"expiresIn", "3600"}}.
    Reply uploadWith(const QString& email, const QString& typedPassword, const QString& sessionId,
                     const QByteArray& png, const Fields& extra);
    // Deletes one of the account's screenshots as Kerbo does.
    Reply deleteScreenshot(const QString& email, const QString& typedPassword,
                           const QString& sessionId, const QString& id);

    // A request as a browser sends it to the service's pages: the cookies given, redirects
    // and Set-Cookie left for the caller to look at.
    Reply browse(const QByteArray& method, const QString& pathAndQuery, const QByteArray& cookies,
                 const QByteArray& formBody = {});
    // The value of the cookie `name` that a reply sets; null when it sets none.
    static QByteArray setCookie(const Reply& reply, const QByteArray& name);

private:
    Reply wait(class QNetworkReply* reply);

    QString m_baseUrl;
    QNetworkAccessManager m_network;
};
