// SPDX-License-Identifier: GPL-3.0-or-later
// Kerbo itself, timing the Shift+Escape upload as its user meets it: from the Shift+Escape key
// press in the editor to the address dialog on the screen, with everything between (the
// picture, the log-in when there is no session yet, the upload through the service's TLS
// front). The program drives itself on the X display in $DISPLAY: it asks for a capture with
// the hot key (Ctrl+Super+D, through xdotool), presses Shift+Escape once the editor is active,
// closes the address dialog and goes again.
//
// usage: bench_shiftescape --ca CERT.pem --rounds N
//
// The service is the one in Kerbo's settings (the script sets it to the nginx in front of
// kerbo-server); CERT.pem is the certificate the bench's nginx presents, trusted here as if a
// public authority had signed it. Prints one line per round: "round I: N ms" and at the end
// "first: N ms" (the first upload after the start, which logs in too) and "warm: median N ms",
// then "zlib: N ms": the yardstick of the same run, one core compressing the same screen's
// picture (its rows of RGB bytes, each after its filter byte, as PNG holds them) with zlib at
// level 1, the median of five.

#include "kerboapp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QSslConfiguration>
#include <QTimer>
#include <QWidget>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One core's zlib level 1 over the screen's picture as PNG rows, in ms: the median of five.
double zlibLevelOneMs()
{
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB888);
    std::vector<Bytef> rows;
    rows.reserve(size_t(image.height()) * (size_t(image.width()) * 3 + 1));
    for (int y = 0; y < image.height(); ++y) {
        rows.push_back(0);
        const uchar* line = image.constScanLine(y);
        rows.insert(rows.end(), line, line + size_t(image.width()) * 3);
    }
    std::vector<Bytef> out(compressBound(uLong(rows.size())));
    QList<double> times;
    for (int i = 0; i < 5; ++i) {
        uLongf length = uLongf(out.size());
        QElapsedTimer clock;
        clock.start();
        compress2(out.data(), &length, rows.data(), uLong(rows.size()), 1);
        times.append(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

class Driver : public QObject
{
public:
    Driver(int rounds)
        : QObject(qApp)
        , m_rounds(rounds)
    {
        qApp->installEventFilter(this);
        // Once the event loop runs the hot keys are registered.
        QTimer::singleShot(1000, this, [this] { capture(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::ShiftModifier &&
                !m_clock.isValid())
                m_clock.start();
            break;
        }
        case QEvent::Show:
            if (widget->inherits("UrlDialog") && m_clock.isValid()) {
                const double ms = m_clock.nsecsElapsed() / 1e6;
                m_clock.invalidate();
                m_times.append(ms);
                std::printf("round %lld: %.1f ms\n", static_cast<long long>(m_times.size()), ms);
                std::fflush(stdout);
                QTimer::singleShot(0, widget, [this, widget] {
                    widget->hide();
                    next();
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void key(const QString& keys)
    {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    }

    void capture()
    {
        key(QStringLiteral("ctrl+super+d"));
        waitForEditor();
    }

    // The editor covers the screen; it takes the keys once it is the active window.
    void waitForEditor()
    {
        QWidget* active = QApplication::activeWindow();
        if (active && active->isVisible() && active->isFullScreen()) {
            key(QStringLiteral("shift+Escape"));
            return;
        }
        QTimer::singleShot(20, this, [this] { waitForEditor(); });
    }

    void next()
    {
        if (m_times.size() >= m_rounds) {
            QList<double> warm = m_times.mid(1);
            std::sort(warm.begin(), warm.end());
            std::printf("first: %.1f ms\n", m_times.first());
            if (!warm.isEmpty())
                std::printf("warm: median %.1f ms, min %.1f, max %.1f (%lld rounds)\n",
                            warm.at(warm.size() / 2), warm.first(), warm.last(),
                            static_cast<long long>(warm.size()));
            std::printf("zlib: %.1f ms\n", zlibLevelOneMs());
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        // The dialog and the editor settle first, as between a user's captures.
        QTimer::singleShot(500, this, [this] { capture(); });
    }

    int m_rounds;
    QElapsedTimer m_clock;
    QList<double> m_times;
};

} // namespace

int main(int argc, char* argv[])
{
    QString ca;
    int rounds = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray option = argv[i];
        if (option == "--ca")
            ca = QString::fromLocal8Bit(argv[i + 1]);
        else if (option == "--rounds")
            rounds = std::max(1, QByteArray(argv[i + 1]).toInt());
    }
    // These are the bench's own arguments, not Kerbo's options.
    int kerboArgc = 1;
    return runKerbo(kerboArgc, argv, [&] {
        if (!ca.isEmpty()) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificates(ca);
            QSslConfiguration::setDefaultConfiguration(tls);
        }
        new Driver(rounds);
    });
}
