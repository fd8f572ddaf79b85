// SPDX-License-Identifier: GPL-3.0-or-later
#include "serviceclient.h"

#include "kerboserverfixture.h"

#include <QDomDocument>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QUrl>

// Sends HTTP requests to a server under test and hands back plain Reply values. The named
// operations build their fields with encode() and go through get() or post(); these and browse()
// end in wait(), which blocks until the answer is in and copies it out of Qt's reply object. They
// share one network manager, while raw() uses a socket of its own. login() yields the session id
// that the upload and delete calls expect. Lookups on a Reply work on the copied body and headers,
// so they stay usable afterwards.
QByteArray ServiceClient::Reply::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

// Parses the body anew on each call and lists matches in document order. Decoding as Latin-1 first
// turns every byte into one character, whatever encoding the XML declaration names.
QStringList ServiceClient::Reply::elements(const QString& tag) const
{
    QDomDocument document;
    document.setContent(QString::fromLatin1(body));
    const QDomNodeList nodes = document.elementsByTagName(tag);
    QStringList texts;
    for (int i = 0; i < nodes.size(); ++i) {
        texts << nodes.at(i).toElement().text();
    }
    return texts;
}

QString ServiceClient::Reply::element(const QString& tag) const
{
    const QStringList all = elements(tag);
    return all.isEmpty() ? QString() : all.first();
}

ServiceClient::ServiceClient(QString baseUrl)
    : m_baseUrl(std::move(baseUrl))
{}

// Keeps the order of the fields and any repeated names. {"title", "a&b c"} followed by {"groupId",
// "0"} becomes title=a%26b%20c&groupId=0, so an ampersand inside a value cannot pass for a
// separator.
QByteArray ServiceClient::encode(const Fields& fields)
{
    QByteArray out;
    for (const auto& [key, value] : fields) {
        if (!out.isEmpty()) {
            out += '&';
        }
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

ServiceClient::Reply ServiceClient::wait(QNetworkReply* reply)
{
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A reply that has already finished will not emit the signal again, and waiting for it would
    // cost the full two minutes.
    if (!reply->isFinished()) {
        finished.wait(120000);
    }
    Reply r;
    // Without an HTTP response the attribute is absent and converts to 0.
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt numbers connection and proxy errors below ContentAccessDenied and HTTP error answers from
    // there on. A refused connection sets the flag; a 404 leaves it false and shows in the status.
    r.networkError = reply->error() != QNetworkReply::NoError &&
                     reply->error() < QNetworkReply::ContentAccessDenied;
    r.body = reply->readAll();
    for (const auto& pair : reply->rawHeaderPairs()) {
        r.headers.append(pair);
    }
    // The manager would otherwise keep the reply until its own destruction. Body and headers have
    // to be copied before this.
    reply->deleteLater();
    return r;
}

namespace {

QNetworkRequest request(const QUrl& url, const QString& user, const QString& password)
{
    QNetworkRequest r(url);
    if (!user.isEmpty()) {
        // Sent with the first request instead of after a 401 challenge. An empty user sends no
        // credentials at all.
        r.setRawHeader("Authorization", "Basic " + (user + ':' + password).toLatin1().toBase64());
    }
    return r;
}

} // namespace

ServiceClient::Reply ServiceClient::get(const QString& path, const Fields& query,
                                        const QString& user, const QString& password)
{
    // The question mark is added even when the query is empty, so "/x" is requested as "/x?".
    return getRaw(path + '?' + QString::fromLatin1(encode(query)), user, password);
}

ServiceClient::Reply ServiceClient::getRaw(const QString& pathAndQuery, const QString& user,
                                           const QString& password)
{
    // The caller does the encoding: a %26 in the text reaches the server as %26.
    return wait(m_network.get(
        request(QUrl::fromEncoded((m_baseUrl + pathAndQuery).toLatin1()), user, password)));
}

ServiceClient::Reply ServiceClient::post(const QString& path, const QByteArray& body,
                                         const QString& user, const QString& password)
{
    QNetworkRequest r = request(QUrl(m_baseUrl + path), user, password);
    r.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return wait(m_network.post(r, body));
}

QString ServiceClient::login(const QString& email, const QString& typedPassword)
{
    // The digest, not the typed password, goes into the query; the same digest later serves as the
    // Basic password.
    return get("/api2/user/login",
               {{"email", email}, {"password", KerboServerFixture::passwordDigest(typedPassword)}})
        .element("login");
}

ServiceClient::Reply ServiceClient::upload(const QString& email, const QString& typedPassword,
                                           const QString& sessionId, const QByteArray& png,
                                           const QString& title, const QString& description,
                                           int groupId)
{
    // Base64 may contain '+', which form decoding reads as a space; encode() sends it as %2B and
    // keeps the picture intact. An empty title or description still goes out as an empty field.
    const QByteArray body = encode({{"sessionId", sessionId},
                                    {"title", title},
                                    {"description", description},
                                    {"stream", QString::fromLatin1(png.toBase64())},
                                    {"groupId", QString::number(groupId)}});
    return post("/api2/screenshot", body, email, KerboServerFixture::passwordDigest(typedPassword));
}

ServiceClient::Reply ServiceClient::uploadWith(const QString& email, const QString& typedPassword,
                                               const QString& sessionId, const QByteArray& png,
                                               const Fields& extra)
{
    // Title, description and group are left out unless `extra` brings them. Fields are appended,
    // not replaced, so a second sessionId in `extra` is sent beside the first.
    Fields fields = {{"sessionId", sessionId}, {"stream", QString::fromLatin1(png.toBase64())}};
    fields += extra;
    return post("/api2/screenshot", encode(fields), email,
                KerboServerFixture::passwordDigest(typedPassword));
}

ServiceClient::Reply ServiceClient::deleteScreenshot(const QString& email,
                                                     const QString& typedPassword,
                                                     const QString& sessionId, const QString& id)
{
    return post("/api2/screenshot/delete", encode({{"sessionId", sessionId}, {"id", id}}), email,
                KerboServerFixture::passwordDigest(typedPassword));
}

ServiceClient::Reply ServiceClient::browse(const QByteArray& method, const QString& pathAndQuery,
                                           const QByteArray& cookies, const QByteArray& formBody)
{
    QNetworkRequest r(QUrl::fromEncoded((m_baseUrl + pathAndQuery).toLatin1()));
    // Keeps a redirect answer as the reply, with its status and Location header, instead of the
    // page it leads to.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Keeps the manager's cookie jar out of both directions, so one call cannot leak cookies into
    // the next and the request carries just those passed in.
    r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!cookies.isEmpty()) {
        r.setRawHeader("Cookie", cookies);
    }
    // `formBody` is used for POST alone; other methods go out without a body.
    if (method == "POST") {
        r.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return wait(m_network.post(r, formBody));
    }
    return wait(m_network.sendCustomRequest(r, method));
}

QByteArray ServiceClient::setCookie(const Reply& reply, const QByteArray& name)
{
    for (const auto& [key, value] : reply.headers) {
        if (key.compare("Set-Cookie", Qt::CaseInsensitive) != 0) {
            continue;
        }
        // Qt joins several Set-Cookie headers with newlines.
        for (const QByteArray& line : value.split('\n')) {
            // The '=' keeps "id" from matching "idle=1". The whole line is returned, name and
            // attributes included, as in "id=7; Path=/".
            if (line.startsWith(name + '=')) {
                return line;
            }
        }
    }
    return {};
}

QByteArray ServiceClient::raw(quint16 port, const QByteArray& bytes, const QString& from)
{
    QTcpSocket socket;
    // The source address has to be bound before connecting. A failed bind or connection returns an
    // empty array, just like a server that closes without a word.
    if (!from.isEmpty() && !socket.bind(QHostAddress(from))) {
        return {};
    }
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000)) {
        return {};
    }
    socket.write(bytes);
    QByteArray reply;
    // Ends when the server closes the connection or stays silent for ten seconds, so a connection
    // kept open costs that wait after its last bytes.
    while (socket.waitForReadyRead(10000)) {
        reply += socket.readAll();
    }
    return reply + socket.readAll();
}
