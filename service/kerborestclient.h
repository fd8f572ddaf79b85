#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkReply;

// One HTTP exchange with the web service. The outcome arrives as onRequestFinished with the
// reply body as text; the empty text means the exchange failed, and errorString() then says
// why, in the network layer's terms.
//
// Built twice from this source: the main program's build, and the updater's reduced one
// (KERBO_RESTCLIENT_UPDATER) whose finished signal carries no client pointer and which only
// sends GET requests without credentials.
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
#ifndef KERBO_RESTCLIENT_UPDATER
    void get(const QString& url, const QByteArray& query, const QString& user,
             const QString& password);
    // POST of a form-encoded body.
    void post(const QString& url, const QByteArray& data);
    void post(const QString& url, const QByteArray& data, const QString& user,
              const QString& password);
#endif

    // A transfer that moves no byte for this long is aborted (30 s; tests shorten it).
    static void setIdleTimeout(int milliseconds);
    static int idleTimeout();

    // Why the last exchange failed, for the user ("connection refused", "timed out",
    // "HTTP 502 Bad Gateway", ...); empty while none has failed.
    QString errorString() const
    {
        return m_errorString;
    }

signals:
#ifdef KERBO_RESTCLIENT_UPDATER
    void onRequestFinished(QString response);
#else
    void onRequestFinished(QString response, KerboRestClient* self);
#endif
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
