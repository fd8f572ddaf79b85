// SPDX-License-Identifier: GPL-3.0-or-later
#include "swaywindow.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QtEndian>

#include <functional>

namespace {

constexpr char kMagic[] = "i3-ipc";
constexpr int kMagicSize = sizeof kMagic - 1;
constexpr int kHeaderSize = kMagicSize + 8;
constexpr quint32 kGetTree = 4;
// The whole layout of a desktop with many windows is well under this.
constexpr quint32 kMaxReply = 16 * 1024 * 1024;
// The compositor answers in milliseconds; this only bounds one that hangs.
constexpr int kTimeoutMs = 2000;

bool readExactly(QLocalSocket& socket, qint64 size, QByteArray* into,
                 const QDeadlineTimer& deadline)
{
    while (socket.bytesAvailable() < size) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    *into = socket.read(size);
    return true;
}

// The layout tree, or an empty object when no sway answers.
QJsonObject tree()
{
    const QString path = qEnvironmentVariable("SWAYSOCK");
    if (path.isEmpty())
        return QJsonObject();
    const QDeadlineTimer deadline(kTimeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kTimeoutMs))
        return QJsonObject();

    // Header: the magic, then the payload's length and the message type in the host's order.
    QByteArray request(kMagic, kMagicSize);
    quint32 fields[2] = {0, kGetTree};
    request.append(reinterpret_cast<const char*>(fields), sizeof fields);
    socket.write(request);
    if (!socket.waitForBytesWritten(kTimeoutMs))
        return QJsonObject();

    QByteArray header;
    if (!readExactly(socket, kHeaderSize, &header, deadline) || !header.startsWith(kMagic))
        return QJsonObject();
    const quint32 length = qFromUnaligned<quint32>(header.constData() + kMagicSize);
    const quint32 type = qFromUnaligned<quint32>(header.constData() + kMagicSize + 4);
    QByteArray payload;
    if (type != kGetTree || length > kMaxReply || !readExactly(socket, length, &payload, deadline))
        return QJsonObject();
    return QJsonDocument::fromJson(payload).object();
}

// The first node, depth first over tiled and floating children, that matches.
QJsonObject find(const QJsonObject& node, const std::function<bool(const QJsonObject&)>& matches)
{
    if (matches(node))
        return node;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
            const QJsonObject found = find(child.toObject(), matches);
            if (!found.isEmpty())
                return found;
        }
    }
    return QJsonObject();
}

bool isWindow(const QJsonObject& node)
{
    const QString type = node.value(QLatin1String("type")).toString();
    return type == QLatin1String("con") || type == QLatin1String("floating_con");
}

} // namespace

namespace SwayWindow {

WId foregroundWindow()
{
    const QJsonObject focused = find(tree(), [](const QJsonObject& node) {
        return node.value(QLatin1String("focused")).toBool();
    });
    // A focused workspace or output has no window in front.
    if (focused.isEmpty() || !isWindow(focused))
        return 0;
    return WId(focused.value(QLatin1String("id")).toInteger());
}

QRect windowRect(WId window)
{
    const QJsonObject node = find(tree(), [window](const QJsonObject& candidate) {
        return WId(candidate.value(QLatin1String("id")).toInteger(-1)) == window;
    });
    if (node.isEmpty() || !isWindow(node))
        return QRect();
    const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
    // The node's rectangle leaves out its title bar, which sits right above it.
    const int title = node.value(QLatin1String("deco_rect")).toObject().value("height").toInt();
    const QPoint topLeft(rect.value(QLatin1String("x")).toInt(),
                         rect.value(QLatin1String("y")).toInt() - title);
    const int width = rect.value(QLatin1String("width")).toInt();
    const int height = rect.value(QLatin1String("height")).toInt() + title;
    if (width <= 0 || height <= 0)
        return QRect();
    // One past the last column and row, as the window rectangle is on every desktop.
    return QRect(topLeft, topLeft + QPoint(width, height));
}

} // namespace SwayWindow
