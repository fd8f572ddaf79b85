// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerborestclient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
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

bool fitsLatin1(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() > 0xFF)
            return false;
    }
    return true;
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

QNetworkAccessManager* KerboRestClient::network()
{
    // Held weakly: the application object owns it, and a test program that makes a second
    // application object gets a new one.
    static QPointer<QNetworkAccessManager> s_network;
    if (!s_network)
        s_network = new QNetworkAccessManager(QCoreApplication::instance());
    return s_network;
}

QByteArray KerboRestClient::basicAuthorization(const QString& user, const QString& password)
{
    // Latin-1 is what the service has always been sent; an e-mail such as пётр@example.com
    // has no Latin-1 form, and "?" in its place would name nobody.
    const QString text = user + QLatin1Char(':') + password;
    const QByteArray bytes = fitsLatin1(text) ? text.toLatin1() : text.toUtf8();
    return "Basic " + bytes.toBase64();
}

void KerboRestClient::get(const QString& url, const QByteArray& query)
{
    // The "?" is there even for an empty query: the service and its caches see the same
    // address the program has always asked for.
    send(Method::Get, url + QLatin1Char('?') + latin1UpToZero(query), {}, {}, {});
}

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

void KerboRestClient::send(Method method, const QString& url, const QByteArray& data,
                           const QString& user, const QString& password)
{
    QNetworkRequest request{QUrl(url)};
    // The Authorization header is set by hand, and Qt would carry it along to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(s_idleTimeout);
    if (!user.isEmpty())
        request.setRawHeader("Authorization", basicAuthorization(user, password));

    QNetworkReply* reply = nullptr;
    if (method == Method::Get) {
        reply = network()->get(request);
        connect(reply, &QNetworkReply::downloadProgress, this, &KerboRestClient::slotProgress);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = network()->post(request, data);
        connect(reply, &QNetworkReply::uploadProgress, this, &KerboRestClient::slotProgress);
    }
    // The reply belongs to the client: a client that goes before its answer takes the
    // request with it (aborted), and nothing is told to anyone.
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { slotRequestFinished(reply); });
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
    emit onRequestFinished(response, this);
    reply->close();
    reply->deleteLater();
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
