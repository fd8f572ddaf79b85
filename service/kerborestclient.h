// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// One HTTP exchange with the web service at a time. The outcome arrives as onRequestFinished
// with the reply body as text; the empty text means the exchange failed, and errorString()
// then says why, in the network layer's terms.
//
// Both programs use this class as it is: Kerbo makes one client per request, the Updater keeps
// one for its run and connects a slot that takes the response alone. Every client sends through
// the program's one network manager, so the connections (and their TLS sessions) of one request
// serve the next.
class KerboRestClient : public QObject
{
    Q_OBJECT

public:
    // A reply body larger than this is a failed request: nothing the service sends is
    // anywhere near it, and reading more would only let a broken peer fill the memory.
    static constexpr qint64 MaxReplySize = 4 * 1024 * 1024;

    explicit KerboRestClient(QObject* parent = nullptr);

    // GET of url + "?" + query; query is already percent-encoded.
    void get(const QString& url, const QByteArray& query);
    void get(const QString& url, const QByteArray& query, const QString& user,
             const QString& password);
    // POST of a form-encoded body.
    void post(const QString& url, const QByteArray& data);
    void post(const QString& url, const QByteArray& data, const QString& user,
              const QString& password);

    // A transfer that moves no byte for this long is aborted (30 s; tests shorten it).
    static void setIdleTimeout(int milliseconds);
    static int idleTimeout();

    // The program's network manager, made at the first request and gone with the application
    // object. Everything the program fetches goes through it.
    static QNetworkAccessManager* network();

    // The "Authorization" value for these credentials: Basic, with the Latin-1 bytes of
    // "user:password" when Latin-1 holds every character, else its UTF-8 bytes.
    static QByteArray basicAuthorization(const QString& user, const QString& password);

    // Why the last exchange failed, for the user ("connection refused", "timed out",
    // "HTTP 502 Bad Gateway", ...); empty while none has failed.
    QString errorString() const { return m_errorString; }

signals:
    void onRequestFinished(QString response, KerboRestClient* self);
    void onRequestProcess(qint64 i, qint64 total);

private slots:
    void slotRequestFinished(QNetworkReply* reply);
    void slotProgress(qint64 i, qint64 total);

private:
    enum class Method { Get, Post };
    void send(Method method, const QString& url, const QByteArray& data, const QString& user,
              const QString& password);
    void limitReplySize(QNetworkReply* reply);
    static QString failureReason(QNetworkReply* reply);

    QString m_errorString;
};
