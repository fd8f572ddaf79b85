// SPDX-License-Identifier: GPL-3.0-or-later
#include "httpfixture.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

// Accepts connections on the loopback and gathers the bytes of each socket in a buffer of its own
// until a whole request is there. The request is then recorded and passed to the handler, whose
// bytes go out unchanged. A handler that returns nothing either leaves the client waiting or has
// set up pieces for a timer to send. This pointer names the fixture whose handler is running,
// which is how the static trickle() handler finds it. Everything runs from the event loop, so a
// test has to keep that loop turning.
HttpFixture* HttpFixture::s_serving = nullptr;

bool RecordedRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Gives the first match, and an empty value for a missing header. Use hasHeader() to tell that
// from a header sent empty.
QByteArray RecordedRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

HttpFixture::HttpFixture()
    : m_handler(answer("ok"))
{
    // Port 0 lets the system choose a free port, which url() reads back, so several fixtures can
    // run side by side.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++m_connections;
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QString HttpFixture::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

// The reason phrase is the word "Status" for every code, and client tests compare error texts with
// it. Each line in extraHeaders must bring its own CR LF.
QByteArray HttpFixture::reply(int status, const QByteArray& body, const QByteArray& extraHeaders)
{
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Status\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders +
           "\r\n" + body;
}

HttpFixture::Handler HttpFixture::answer(const QByteArray& body)
{
    return [body](const RecordedRequest&) { return reply(200, body); };
}

// Called whenever bytes arrive, which may be part of a request or several at once, so it loops
// until no whole request is left.
void HttpFixture::serve(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            break;
        RecordedRequest request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            const QByteArray name = lines[i].left(colon).trimmed();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // The body is still incomplete, so the buffer stays untouched and the headers are read
        // again when more bytes come.
        if (buffer.size() < end + 4 + length)
            break;
        request.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        m_requests.append(request);
        s_serving = this;
        const std::optional<QByteArray> bytes = m_handler(request);
        s_serving = nullptr;
        if (bytes)
            socket->write(*bytes);
        else if (!m_trickle.isEmpty())
            sendLater(socket, std::exchange(m_trickle, {}), m_trickleInterval);
    }
}

HttpFixture::Handler HttpFixture::trickle(QList<QByteArray> pieces, int intervalMs)
{
    return [pieces, intervalMs](const RecordedRequest&) -> std::optional<QByteArray> {
        s_serving->m_trickle = pieces;
        s_serving->m_trickleInterval = intervalMs;
        return std::nullopt;
    };
}

// Each timer shot sends one piece and sets up the next, until the list is empty. The QPointer
// turns null if the socket is deleted meanwhile, which ends the chain.
void HttpFixture::sendLater(QTcpSocket* socket, QList<QByteArray> pieces, int intervalMs)
{
    QPointer<QTcpSocket> alive(socket);
    QTimer::singleShot(intervalMs, this, [this, alive, pieces, intervalMs]() mutable {
        if (!alive || pieces.isEmpty())
            return;
        alive->write(pieces.takeFirst());
        sendLater(alive, pieces, intervalMs);
    });
}

QList<QPair<QString, QString>> formDecode(const QByteArray& form)
{
    QList<QPair<QString, QString>> pairs;
    if (form.isEmpty())
        return pairs;
    for (const QByteArray& pair : form.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        // Plus signs are replaced before the escapes are decoded, so "a%2Bb+c" gives "a+b c" and
        // an encoded plus stays a plus.
        auto decode = [](QByteArray part) {
            return QString::fromUtf8(QByteArray::fromPercentEncoding(part.replace('+', ' ')));
        };
        pairs.append(
            {decode(pair.left(equals)), equals < 0 ? QString() : decode(pair.mid(equals + 1))});
    }
    return pairs;
}
