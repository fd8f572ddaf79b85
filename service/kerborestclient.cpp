#include "kerborestclient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
int s_idleTimeout = 30 * 1000;
// Set on a reply that the client aborted itself because it grew too large.
const char* const s_tooLargeProperty = "kerboTooLarge";

QString latin1UpToZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return QString::fromLatin1(bytes.constData(), zero < 0 ? bytes.size() : zero);
}
} // namespace

KerboRestClient::KerboRestClient(QObject* parent)
    : QObject(parent)
{}

void KerboRestClient::setIdleTimeout(int milliseconds)
{
    s_idleTimeout = milliseconds;
}

int KerboRestClient::idleTimeout()
{
    return s_idleTimeout;
}

void KerboRestClient::get(const QString& url, const QByteArray& query)
{
    // The "?" is there even for an empty query: the service and its caches see the same
    // address the program has always asked for.
    send(Method::Get, url + QLatin1Char('?') + latin1UpToZero(query), {}, {}, {});
}

#ifndef KERBO_RESTCLIENT_UPDATER
void KerboRestClient::get(const QString& url, const QByteArray& query, const QString& user,
                          const QString& password)
{
    send(Method::Get, url + QLatin1Char('?') + latin1UpToZero(query), {}, user, password);
}

void KerboRestClient::post(const QString& url, const QByteArray& data)
{
    send(Method::Post, url, data, {}, {});
}

void KerboRestClient::post(const QString& url, const QByteArray& data, const QString& user,
                           const QString& password)
{
    send(Method::Post, url, data, user, password);
}
#endif

void KerboRestClient::send(Method method, const QString& url, const QByteArray& data,
                           const QString& user, const QString& password)
{
    // One manager per request, owned by the client, so the reply lives exactly as long as
    // the client does.
    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &KerboRestClient::slotRequestFinished);

    QNetworkRequest request{QUrl(url)};
    // The Authorization header is set by hand, and Qt would carry it along to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(s_idleTimeout);
    if (!user.isEmpty()) {
        const QByteArray credentials = (user + QLatin1Char(':') + password).toLatin1();
        request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    }

    QNetworkReply* reply = nullptr;
    if (method == Method::Get) {
        reply = manager->get(request);
        connect(reply, &QNetworkReply::downloadProgress, this, &KerboRestClient::slotProgress);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = manager->post(request, data);
        connect(reply, &QNetworkReply::uploadProgress, this, &KerboRestClient::slotProgress);
    }
    limitReplySize(reply);
}

void KerboRestClient::limitReplySize(QNetworkReply* reply)
{
    // Checked both against the announced length and against what has arrived, so neither a
    // huge Content-Length nor an endless chunked body is read into memory.
    auto check = [reply]() {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if ((length.isValid() && length.toLongLong() > MaxReplySize) ||
            reply->bytesAvailable() > MaxReplySize) {
            reply->setProperty(s_tooLargeProperty, true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, check);
    connect(reply, &QNetworkReply::readyRead, this, check);
}

void KerboRestClient::slotProgress(qint64 i, qint64 total)
{
    emit onRequestProcess(i, total);
}

void KerboRestClient::slotRequestFinished(QNetworkReply* reply)
{
    disconnect(reply, nullptr, this, nullptr);

    QString response;
    if (reply->error() == QNetworkReply::NoError) {
        response = latin1UpToZero(reply->readAll());
        m_errorString.clear();
    } else {
        m_errorString = failureReason(reply);
    }
#ifdef KERBO_RESTCLIENT_UPDATER
    emit onRequestFinished(response);
#else
    emit onRequestFinished(response, this);
#endif
    reply->close();
}

QString KerboRestClient::failureReason(QNetworkReply* reply)
{
    if (reply->property(s_tooLargeProperty).toBool())
        return tr("the reply is too large");
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        const QString phrase =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        return phrase.isEmpty() ? QStringLiteral("HTTP %1").arg(status)
                                : QStringLiteral("HTTP %1 %2").arg(status).arg(phrase);
    }
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
        return tr("connection refused");
    case QNetworkReply::HostNotFoundError:
        return tr("host not found");
    case QNetworkReply::RemoteHostClosedError:
        return tr("the connection was closed before the reply was complete");
    // The idle time limit aborts the transfer; nothing else cancels a request that is still
    // wanted.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return tr("timed out");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("TLS failure: %1").arg(reply->errorString());
    default:
        return reply->errorString();
    }
}
