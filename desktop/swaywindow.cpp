// SPDX-License-Identifier: GPL-3.0-or-later
#include "swaywindow.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QRectF>
#include <QtEndian>
#include <QtMath>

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

// The first node, depth first over tiled and floating children, that matches; *output becomes
// the output that holds it.
QJsonObject find(const QJsonObject& node, const std::function<bool(const QJsonObject&)>& matches,
                 QJsonObject* output = nullptr)
{
    if (output && node.value(QLatin1String("type")).toString() == QLatin1String("output"))
        *output = node;
    if (matches(node))
        return node;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
            const QJsonObject found = find(child.toObject(), matches, output);
            if (!found.isEmpty())
                return found;
        }
    }
    return QJsonObject();
}

QRectF rectOf(const QJsonObject& node)
{
    const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
    return QRectF(rect.value(QLatin1String("x")).toDouble(),
                  rect.value(QLatin1String("y")).toDouble(),
                  rect.value(QLatin1String("width")).toDouble(),
                  rect.value(QLatin1String("height")).toDouble());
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
    // The output the window is on, for its scale: sway's rectangles are in logical pixels.
    QJsonObject output;
    const QJsonObject node = find(
        tree(),
        [window](const QJsonObject& candidate) {
            return WId(candidate.value(QLatin1String("id")).toInteger(-1)) == window;
        },
        &output);
    if (node.isEmpty() || !isWindow(node))
        return QRect();
    const QRectF logical = rectOf(node);
    // The node's rectangle leaves out its title bar, which sits right above it.
    const int title = node.value(QLatin1String("deco_rect")).toObject().value("height").toInt();
    const QRectF frame = logical.adjusted(0, -title, 0, 0);
    if (frame.width() <= 0 || frame.height() <= 0)
        return QRect();
    // The toolkit puts a screen's device pixels at the screen's logical top-left corner; the
    // rest of the output is its scale larger.
    const QPointF origin = rectOf(output).topLeft();
    const double scale = output.value(QLatin1String("scale")).toDouble(1);
    const QRectF device((frame.topLeft() - origin) * scale + origin, frame.size() * scale);
    // Whole device pixels covering the window, with right and bottom one past its last column
    // and row, as the window rectangle is on every desktop.
    const QPoint topLeft(qFloor(device.left()), qFloor(device.top()));
    const QPoint pastEnd(qCeil(device.right()), qCeil(device.bottom()));
    return QRect(topLeft, pastEnd);
}

} // namespace SwayWindow
