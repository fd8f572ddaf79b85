// SPDX-License-Identifier: GPL-3.0-or-later
// Measures, on the primary screen of the display it runs on: one pen mouse move with its
// repaint, one arrow-drag move, resetLayers(), resultPixmap() with a few annotations, the
// process's peak memory with the editor in use, and with 2,000 strokes on the picture: the undo
// and redo of the newest, a selected stroke dragged with the select tool, and resultPixmap();
// and a 1000x1000 area pixelated.

#include "layermanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

void send(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void drag(QWidget* widget, QPoint from, QPoint to)
{
    send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(widget, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(widget, QEvent::MouseMove, to, Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// A wandering path across the middle of the screen, a few pixels per step as a hand moves.
QPoint pathPoint(const QSize& size, int i)
{
    const double t = i * 0.01;
    return QPoint(int(size.width() * (0.5 + 0.35 * std::sin(t * 1.3))),
                  int(size.height() * (0.5 + 0.35 * std::sin(t * 2.1))));
}

// Microseconds per call of `step`, over `count` calls.
double perCall(int count, const std::function<void(int)>& step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        step(i);
    }
    return timer.nsecsElapsed() / 1000.0 / count;
}

long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef KERBO_HAVE_RESOURCES
    Q_INIT_RESOURCE(kerbo);
#endif
    QApplication app(argc, argv);
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();

    LayerManager canvas;
    canvas.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    canvas.setFixedSize(size);
    canvas.resetLayers();
    canvas.setCropRect(QRect());
    canvas.setState(LayerManager::Pen);
    canvas.move(0, 0);
    canvas.show();
    QElapsedTimer waited;
    waited.start();
    while (!(canvas.windowHandle() && canvas.windowHandle()->isExposed()) &&
           waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (!canvas.windowHandle()->isExposed()) {
        std::fprintf(stderr, "the canvas window was never exposed\n");
        return 1;
    }
    QApplication::processEvents();

    const double reset = perCall(20, [&](int) { canvas.resetLayers(); });
    const long resetKiB = statusKiB("VmRSS:");
    const double screenGrab =
        perCall(20, [](int) { QGuiApplication::primaryScreen()->grabWindow(0).size(); });
    canvas.setCropRect(QRect());
    canvas.setState(LayerManager::Pen);
    QApplication::processEvents();

    constexpr int moves = 2000;
    send(&canvas, QEvent::MouseButtonPress, pathPoint(size, 0), Qt::LeftButton);
    const double penMove = perCall(moves, [&](int i) {
        send(&canvas, QEvent::MouseMove, pathPoint(size, i + 1), Qt::LeftButton);
    });
    send(&canvas, QEvent::MouseButtonRelease, pathPoint(size, moves), Qt::NoButton);

    canvas.setState(LayerManager::Line);
    QApplication::processEvents();
    const QPoint tail(size.width() / 2, size.height() / 2);
    send(&canvas, QEvent::MouseButtonPress, tail, Qt::LeftButton);
    // The head wanders within a few hundred pixels of the tail, as arrows on a screenshot do.
    const double arrowMove = perCall(moves, [&](int i) {
        const QPoint head = tail + (pathPoint(size, i) - tail) / 3;
        send(&canvas, QEvent::MouseMove, head, Qt::LeftButton);
    });
    send(&canvas, QEvent::MouseButtonRelease, tail + QPoint(200, 100), Qt::NoButton);

    // A few of every kind, and a crop.
    for (int i = 0; i < 3; ++i) {
        const QPoint at(100 + 300 * i, 200 + 100 * i);
        canvas.setState(LayerManager::Line);
        drag(&canvas, at, at + QPoint(250, 80));
        canvas.setState(LayerManager::Shape);
        drag(&canvas, at + QPoint(0, 300), at + QPoint(220, 450));
        canvas.setState(LayerManager::Text);
        drag(&canvas, at + QPoint(50, 500), at + QPoint(250, 600));
    }
    canvas.setState(LayerManager::Crop);
    drag(&canvas, QPoint(40, 40), QPoint(size.width() - 40, size.height() - 40));
    canvas.setState(LayerManager::Pen);
    QApplication::processEvents();
    const long drawnKiB = statusKiB("VmRSS:");
    // A tool change repaints the whole canvas at once, crop shading included.
    const double toolChange = perCall(
        10, [&](int i) { canvas.setState(i % 2 ? LayerManager::Pen : LayerManager::Line); });
    QSize resultSize;
    const double result = perCall(10, [&](int) { resultSize = canvas.resultPixmap().size(); });
    const long peakKiB = statusKiB("VmHWM:");

    // A 1000x1000 area pixelated on a fresh picture: the first drag also reads the screen's
    // pixels out of the grab; then a move of the drag, and a whole drag (press, move, release
    // with its repaint), each of which must fit into one frame at 60 Hz.
    canvas.resetLayers();
    canvas.setCropRect(QRect());
    canvas.setState(LayerManager::Pixelate);
    QApplication::processEvents();
    const QPoint corner(size.width() / 2 - 500, size.height() / 2 - 500);
    const QPoint across = corner + QPoint(1000, 1000);
    const double firstPixelate = perCall(1, [&](int) { drag(&canvas, corner, across); });
    canvas.undo();
    send(&canvas, QEvent::MouseButtonPress, corner, Qt::LeftButton);
    const double pixelateMove = perCall(50, [&](int i) {
        send(&canvas, QEvent::MouseMove, across - QPoint(i % 2, i % 3), Qt::LeftButton);
    });
    send(&canvas, QEvent::MouseButtonRelease, across, Qt::NoButton);
    canvas.undo();
    double pixelateDrag = 0;
    constexpr int pixelations = 10;
    for (int i = 0; i < pixelations; ++i) {
        pixelateDrag += perCall(1, [&](int) { drag(&canvas, corner + QPoint(i, i), across); });
        canvas.undo();
    }
    pixelateDrag /= pixelations;

    // A fresh picture with 2,000 short strokes all over the screen, as a long session of
    // marking up leaves; then the newest steps undone and redone, with their repaint.
    canvas.resetLayers();
    canvas.setCropRect(QRect());
    canvas.setState(LayerManager::Pen);
    constexpr int strokes = 2000;
    for (int s = 0; s < strokes; ++s) {
        const QPoint at = pathPoint(size, s * 37);
        send(&canvas, QEvent::MouseButtonPress, at, Qt::LeftButton);
        for (int k = 1; k <= 8; ++k) {
            send(&canvas, QEvent::MouseMove, at + QPoint(6 * k, 3 * k * (s % 2 ? 1 : -1)),
                 Qt::LeftButton);
        }
        send(&canvas, QEvent::MouseButtonRelease, at + QPoint(48, 0), Qt::NoButton);
    }
    QApplication::processEvents();
    const long strokesKiB = statusKiB("VmRSS:");
    constexpr int steps = 20;
    const double undo = perCall(steps, [&](int) { canvas.undo(); });
    const double redo = perCall(steps, [&](int) { canvas.redo(); });

    // An older stroke, from the middle of the list, selected and dragged about.
    canvas.setState(LayerManager::Select);
    const QPoint grab = pathPoint(size, (strokes / 2) * 37) + QPoint(6, 3);
    send(&canvas, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    const double selectMove = perCall(moves / 4, [&](int i) {
        send(&canvas, QEvent::MouseMove, grab + QPoint(i % 200, (i / 2) % 120), Qt::LeftButton);
    });
    send(&canvas, QEvent::MouseButtonRelease, grab + QPoint(40, 40), Qt::NoButton);
    const bool selected = canvas.selected() != nullptr;
    QSize manySize;
    const double manyResult = perCall(10, [&](int) { manySize = canvas.resultPixmap().size(); });

    std::printf("screen                      %dx%d\n", size.width(), size.height());
    std::printf("pen mouse move + repaint    %8.1f us\n", penMove);
    std::printf("arrow drag move + repaint   %8.1f us\n", arrowMove);
    std::printf("tool change (full repaint)  %8.1f us\n", toolChange);
    std::printf("resetLayers()               %8.1f us\n", reset);
    std::printf("  of which the X screen grab %7.1f us\n", screenGrab);
    std::printf("resultPixmap() (%dx%d)   %8.1f us\n", resultSize.width(), resultSize.height(),
                result);
    std::printf("peak memory (VmHWM)         %8.1f MiB\n", peakKiB / 1024.0);
    std::printf("  resident after the grab   %8.1f MiB\n", resetKiB / 1024.0);
    std::printf("  resident after drawing    %8.1f MiB\n", drawnKiB / 1024.0);
    std::printf("pixelate 1000x1000, first  %8.1f us\n", firstPixelate);
    std::printf("pixelate 1000x1000 move    %8.1f us\n", pixelateMove);
    std::printf("pixelate 1000x1000 drag    %8.1f us\n", pixelateDrag);
    std::printf("pen undo, %d strokes drawn %8.1f us\n", strokes, undo);
    std::printf("pen redo, %d strokes drawn %8.1f us\n", strokes, redo);
    std::printf("  resident with the strokes %8.1f MiB\n", strokesKiB / 1024.0);
    std::printf("select-move, %d strokes %s %8.1f us\n", strokes, selected ? "  " : "??",
                selectMove);
    std::printf("resultPixmap(), %d strokes %7.1f us (%dx%d)\n", strokes, manyResult,
                manySize.width(), manySize.height());
    return 0;
}
