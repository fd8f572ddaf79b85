// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// Stands between the program and the real service on the loopback and passes every exchange
// through, except requests whose request line contains the text given to hold(): those wait
// until release(), so a test decides exactly when their reply arrives (or lets it never
// arrive: a service that stays silent). Every request comes on a connection of its own.
class HoldingProxy : public QObject
{
public:
    explicit HoldingProxy(quint16 servicePort)
        : m_servicePort(servicePort)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_server.nextPendingConnection())
                accept(client);
        });
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void hold(const QByteArray& text) { m_holdText = text; }
    int held() const { return int(m_held.size()); }

    void release()
    {
        const QList<QPointer<QTcpSocket>> held = m_held;
        m_held.clear();
        for (const QPointer<QTcpSocket>& client : held) {
            if (client)
                forward(client);
        }
    }

private:
    void accept(QTcpSocket* client)
    {
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, [this, client] {
            if (client->property("decided").toBool())
                return;
            const QByteArray start = client->peek(4096);
            if (!start.contains("\r\n"))
                return;
            client->setProperty("decided", true);
            const QByteArray line = start.left(start.indexOf("\r\n"));
            if (!m_holdText.isEmpty() && line.contains(m_holdText))
                m_held.append(client);
            else
                forward(client);
        });
    }

    void forward(QTcpSocket* client)
    {
        auto* service = new QTcpSocket(client);
        connect(service, &QTcpSocket::connected, client, [client, service] {
            service->write(client->readAll());
            connect(client, &QTcpSocket::readyRead, service,
                    [client, service] { service->write(client->readAll()); });
        });
        connect(service, &QTcpSocket::readyRead, client,
                [client, service] { client->write(service->readAll()); });
        connect(service, &QTcpSocket::disconnected, client, [client] {
            client->flush();
            client->disconnectFromHost();
        });
        connect(client, &QTcpSocket::disconnected, service, &QTcpSocket::disconnectFromHost);
        service->connectToHost(QHostAddress::LocalHost, m_servicePort);
    }

    QTcpServer m_server;
    quint16 m_servicePort;
    QByteArray m_holdText;
    QList<QPointer<QTcpSocket>> m_held;
};
