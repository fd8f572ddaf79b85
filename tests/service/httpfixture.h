// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>

#include <functional>
#include <optional>

// A small HTTP/1.1 server on the loopback for the client tests: it records every request
// byte for byte and answers with exactly the bytes a test asks for (or never answers).
struct RecordedRequest
{
    QByteArray method;
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    bool hasHeader(const QByteArray& name) const;
    QByteArray header(const QByteArray& name) const;
};

class HttpFixture : public QObject
{
    Q_OBJECT

public:
    // The raw bytes to send back; nullopt keeps the connection open without a word (or lets
    // a trickle answer).
    using Handler = std::function<std::optional<QByteArray>(const RecordedRequest&)>;

    HttpFixture();

    // Sends pieces one by one, intervalMs apart, in place of a whole answer.
    static Handler trickle(QList<QByteArray> pieces, int intervalMs);

    QString url() const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    const QList<RecordedRequest>& requests() const { return m_requests; }
    // How many TCP connections the server has accepted.
    int connections() const { return m_connections; }

    static QByteArray reply(int status, const QByteArray& body,
                            const QByteArray& extraHeaders = {});
    // A 200 reply with body as its content.
    static Handler answer(const QByteArray& body);

private:
    void serve(QTcpSocket* socket);
    void sendLater(QTcpSocket* socket, QList<QByteArray> pieces, int intervalMs);

    QTcpServer m_server;
    Handler m_handler;
    QList<RecordedRequest> m_requests;
    int m_connections = 0;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    // Set by a trickle handler for the request being served.
    QList<QByteArray> m_trickle;
    int m_trickleInterval = 0;
    static HttpFixture* s_serving;
};

// Splits an application/x-www-form-urlencoded text as every form decoder does: "+" is a
// space, %XX a byte, the bytes UTF-8.
QList<QPair<QString, QString>> formDecode(const QByteArray& form);
