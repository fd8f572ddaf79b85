// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long one grab of the primary screen takes, Kerbo's shared-memory grab against the
// toolkit's, on the X display in $DISPLAY.
//
// usage: bench_screengrab [RUNS]

#include "platform.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void report(const char* what, const std::function<QPixmap()>& grab, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QPixmap picture = grab();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        if (picture.isNull()) {
            std::fprintf(stderr, "%s: no picture\n", what);
            return;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("  %-36s median %7.1f ms   min %7.1f   max %7.1f   (%d runs)\n", what,
                ms[ms.size() / 2], ms.front(), ms.back(), runs);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QScreen* screen = QGuiApplication::primaryScreen();
    std::printf("screen %dx%d\n", screen->geometry().width(), screen->geometry().height());
    // The X11 platform grabs out of shared memory and gives the picture before it returns.
    const auto platformGrab = [screen, &app] {
        QPixmap picture;
        Platform::instance()->grabScreen(
            screen, &app, [&picture](const Platform::Grab& grab) { picture = grab.picture; });
        return picture;
    };
    report("Kerbo's grab (shared memory)", platformGrab, runs);
    report(
        "toolkit's grab (QScreen::grabWindow)", [screen] { return screen->grabWindow(0); }, runs);
    return 0;
}
