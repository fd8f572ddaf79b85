// SPDX-License-Identifier: GPL-3.0-or-later
// Times each stage of an upload (PNG encoding, Base64, form encoding, sending) for screenshots
// of a full HD and a 4K desktop, and prints the bytes that go over the wire.
//
//   bench_postscreenshot [-platform offscreen]

#include "kerborestclient.h"
#include "pngencoder.h"
#include "uploadbody.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

// A desktop as people capture it: a photo-like wallpaper, windows with title bars, text,
// toolbars and a screenshot-in-screenshot, drawn the same way every run.
QImage desktop(QSize size)
{
    // Format_RGB32 keeps each pixel as one 32-bit QRgb, which is what lets the grain loop below
    // cast a scan line to QRgb pointers.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(30, 60, 120));
    sky.setColorAt(1, QColor(200, 120, 60));
    painter.fillRect(image.rect(), sky);

    // Wallpaper grain: photographs never compress like flat colour.
    QRandomGenerator random(42);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // bounded(24) yields 0 to 23, so the noise runs from -12 to 11. The same value goes to
            // all three channels, which shifts brightness and leaves the hue nearly alone.
            const int noise = int(random.bounded(24)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + noise, 255), qBound(0, qGreen(p) + noise, 255),
                           qBound(0, qBlue(p) + noise, 255));
        }
    }

    // Integer division: 1920 gives 1 and 3840 gives 2. The width has to be at least 1920, because
    // a smaller one gives 0 and every window, bar and font size below would shrink to nothing.
    const int scale = size.width() / 1920;
    QFont font = painter.font();
    font.setPixelSize(13 * scale);
    painter.setFont(font);
    const QStringList words = {"capture",    "region", "upload", "annotate", "the",  "window",
                               "screenshot", "arrow",  "kerbo",  "text",     "note", "crop"};
    for (int w = 0; w < 4; ++w) {
        // The windows overlap in a cascade, and the last one runs off the picture: at scale 1,
        // window 3 starts at x = 1200 and is 900 wide, so the painter clips it at 1920.
        const QRect window(QPoint((60 + w * 380) * scale, (80 + w * 110) * scale),
                           QSize(900 * scale, 640 * scale));
        painter.fillRect(window, QColor(250, 250, 250));
        painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 32 * scale)),
                         QColor(60, 63, 65));
        painter.setPen(Qt::white);
        painter.drawText(window.adjusted(12 * scale, 8 * scale, 0, 0),
                         "Window " + QString::number(w));
        painter.fillRect(
            QRect(window.left(), window.top() + 32 * scale, window.width(), 40 * scale),
            QColor(235, 235, 238));
        painter.setPen(QColor(30, 30, 30));
        for (int row = 0; row < 30; ++row) {
            QString line;
            // The words come from the same seeded generator as the grain, so adding or removing a
            // draw anywhere earlier changes all the text after it, and with it the byte counts.
            for (int k = 0; k < 14; ++k)
                line += words[random.bounded(int(words.size()))] + ' ';
            // The y value is the text's baseline. At scale 1 the rows go from 96, below the
            // toolbar that ends at 72, to 96 + 29 * 18 = 618, still inside the 640 pixel window.
            painter.drawText(window.left() + 16 * scale, window.top() + (96 + row * 18) * scale,
                             line);
        }
    }
    // A picture inside a window: a scaled copy of the wallpaper.
    const QRect photo(QPoint(1100 * scale, 500 * scale), QSize(640 * scale, 400 * scale));
    // copy() makes a separate image first, so the painter doesn't read from the picture it is
    // drawing on. The copied top-left quarter already holds parts of the windows.
    painter.drawImage(photo, image.copy(QRect(QPoint(0, 0), size / 2)));
    painter.fillRect(QRect(0, size.height() - 40 * scale, size.width(), 40 * scale),
                     QColor(20, 20, 24));
    return image;
}

// Reads one HTTP request to the end on its own thread and answers it, like a service that
// stores the upload and returns its address.
class Sink : public QThread
{
public:
    quint16 port = 0;
    // Counts raw bytes, headers included. The sink's thread writes it, so read it only after
    // wait() has returned.
    qint64 received = 0;

    Sink()
    {
        // Port 0 lets the system pick a free port, which is known only once listen() has run.
        // Connections queue from here on, so a client may connect before run() gets to accept it.
        m_server.listen(QHostAddress::LocalHost, 0);
        port = m_server.serverPort();
        // Sockets are created as children of the server, so it has to live in the thread that uses
        // them. The move must come from the thread that owns the server now, hence here and not in
        // run().
        m_server.moveToThread(this);
    }

protected:
    void run() override
    {
        if (!m_server.waitForNewConnection(30000))
            return;
        QTcpSocket* socket = m_server.nextPendingConnection();
        QByteArray head;
        // -1 means the end of the headers hasn't been seen yet; until then chunks are collected in
        // head, afterwards they are only counted.
        qint64 length = -1;
        qint64 body = 0;
        while (length < 0 || body < length) {
            if (!socket->waitForReadyRead(30000))
                break;
            const QByteArray chunk = socket->readAll();
            received += chunk.size();
            if (length >= 0) {
                body += chunk.size();
                continue;
            }
            head += chunk;
            // Searches everything collected so far, since the blank line may be split between two
            // chunks.
            const qsizetype end = head.indexOf("\r\n\r\n");
            if (end < 0)
                continue;
            // Header names are case-insensitive, and lowering the case doesn't move any offsets,
            // so the position also fits head. The 15 below is the length of "content-length:".
            const qsizetype at = head.toLower().indexOf("content-length:");
            length = head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
            // The chunk that ended the headers may have brought part of the body: with 1200 bytes
            // collected and the blank line at 300, 1200 - 300 - 4 = 896 body bytes are already
            // here.
            body = head.size() - end - 4;
        }
        // The 13 must match the answer's body: 12 characters of XML and the newline.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 13\r\nConnection: close\r\n\r\n"
                      "<url>u</url>\n");
        socket->waitForBytesWritten(30000);
        socket->disconnectFromHost();
        // The socket may already be unconnected after disconnectFromHost(), and then there is
        // nothing to wait for.
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(30000);
        delete socket;
    }

private:
    QTcpServer m_server;
};

double milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void measure(QSize size, int runs)
{
    const QImage image = desktop(size);
    // Best of the runs: what the code costs, without what other programs took from it.
    double png = 1e9, base64 = 1e9, form = 1e9, send = 1e9;
    qsizetype pngBytes = 0, bodyBytes = 0;
    qint64 wireBytes = 0;

    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray encoded = PngEncoder::encode(image);
        png = std::min(png, milliseconds(timer));

        timer.restart();
        const QByteArray stream = encoded.toBase64();
        base64 = std::min(base64, milliseconds(timer));

        timer.restart();
        const QByteArray body =
            UploadBody::build(QStringLiteral("0123456789abcdef0123456789abcdef"),
                              QStringLiteral("Bench"), QString(), stream, 0);
        form = std::min(form, milliseconds(timer));

        // A sink serves a single connection, so each run needs a new one. It starts before the
        // timer does.
        Sink sink;
        sink.start();
        KerboRestClient client;
        QEventLoop loop;
        // Connected before post(), so the signal that ends the loop has a receiver by the time the
        // request is under way.
        QObject::connect(&client, &KerboRestClient::onRequestFinished, &loop, &QEventLoop::quit);
        timer.restart();
        client.post(QStringLiteral("http://127.0.0.1:%1/api2/screenshot").arg(sink.port), body,
                    QStringLiteral("user@example.com"),
                    QStringLiteral("0cc175b9c0f1b6a831c399e269772661"));
        loop.exec();
        send = std::min(send, milliseconds(timer));
        // Ends the thread before its byte count is read and before the sink is destroyed, as a
        // QThread must not be destroyed while running. The sending time is already taken.
        sink.wait();

        pngBytes = encoded.size();
        bodyBytes = body.size();
        wireBytes = sink.received;
    }

    std::printf("%dx%d (best of %d runs)\n", size.width(), size.height(), runs);
    std::printf("  PNG encoding   %8.1f ms   %10lld bytes of PNG\n", png,
                static_cast<long long>(pngBytes));
    std::printf("  Base64         %8.1f ms\n", base64);
    std::printf("  form encoding  %8.1f ms   %10lld bytes of body\n", form,
                static_cast<long long>(bodyBytes));
    std::printf("  sending        %8.1f ms   %10lld bytes sent (headers included)\n", send,
                static_cast<long long>(wireBytes));
    // Each stage keeps its own minimum, so the total can mix runs: 40 + 9 ms and 50 + 5 ms give 45
    // ms.
    std::printf("  total          %8.1f ms\n", png + base64 + form + send);
}

// Qt's own PNG writer on the same picture, at the quality settings it offers, for comparison
// with the strip-parallel encoder above.
void compareLevels(QSize size)
{
    const QImage image = desktop(size);
    std::printf("Qt's PNG writer on %dx%d, by quality setting (Qt maps it to the zlib level)\n",
                size.width(), size.height());
    for (const int quality : {-1, 0, 50, 80, 90}) {
        // A new array for each quality, so its size counts that setting alone. Each setting is
        // timed once, not as the best of several runs.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QElapsedTimer timer;
        timer.start();
        image.save(&buffer, "PNG", quality);
        std::printf("  quality %3d    %8.1f ms   %10lld bytes\n", quality, milliseconds(timer),
                    static_cast<long long>(png.size()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QGuiApplication, which picks the platform plugin as it is constructed. A
    // value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    measure(QSize(1920, 1080), 5);
    measure(QSize(3840, 2160), 3);
    compareLevels(QSize(3840, 2160));
    return 0;
}
