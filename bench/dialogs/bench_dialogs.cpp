// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long the upload dialog takes to show a finished capture (the preview) and to
// save it through Save as, for screen-sized pictures with screen-like content.
#include "screenshotfile.h"
#include "uploaddialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Windows, text and flat areas, as a desktop shows them.
QPixmap screenLike(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 44, 52));
    QPainter painter(&image);
    for (int i = 0; i < 12; ++i) {
        // The multipliers spread the windows, and the remainder wraps them back inside: at
        // 1920x1080, window 7 starts at 2079 % 1920 = 159 across and 1211 % 1080 = 131 down. A
        // window may still run past the right or bottom edge, where the painter clips it.
        const QRect window((i * 297) % size.width(), (i * 173) % size.height(), size.width() / 3,
                           size.height() / 3);
        painter.fillRect(window, QColor(230 - i * 7, 232 - i * 5, 236));
        painter.setPen(Qt::black);
        // One line per 18 pixels, so a 360 pixel high window gets 20.
        for (int line = 0; line < window.height() / 18; ++line)
            painter.drawText(
                window.adjusted(8, 8 + line * 18, -8, 0),
                QStringLiteral("The quick brown fox jumps over the lazy dog %1").arg(line));
    }
    painter.setPen(QPen(Qt::red, 5));
    painter.drawLine(100, 100, size.width() - 100, size.height() - 100);
    return QPixmap::fromImage(image);
}

// Sorts the times and takes the middle one, so a slow first round hardly shifts the result.
// `rounds` must be at least 1; an even count gives the upper of the two middle values.
template <typename Run> double medianMs(Run run, int rounds = 7)
{
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    // Set before the dialog exists, so that standard paths looked up from here on are test
    // locations and not the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    UploadDialog dialog;

    std::printf("%-10s %14s %16s %20s %12s\n", "picture", "preview (ms)", "Save as (ms)",
                "Qt's PNG writer (ms)", "file (KiB)");
    for (const QSize size : {QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)}) {
        const QPixmap picture = screenLike(size);
        const double preview = medianMs([&] { dialog.setScreenshot(picture); });
        const QString path = dir.filePath("shot.png");
        const double save = medianMs([&] { ScreenshotFile::write(picture, path); }, 5);
        // Read after the timed rounds, which all write to the same path, so this is the size of
        // the last one's file.
        const qint64 bytes = QFileInfo(path).size();
        const double qtWriter = medianMs(
            [&] {
                // QSaveFile writes to a temporary file that commit() renames into place; that and
                // the toImage() conversion count in the time.
                QSaveFile file(dir.filePath("qt.png"));
                file.open(QIODevice::WriteOnly);
                QImageWriter(&file, "PNG").write(picture.toImage());
                file.commit();
            },
            3);
        std::printf("%4dx%-5d %14.1f %16.1f %20.1f %12lld\n", size.width(), size.height(), preview,
                    save, qtWriter, bytes / 1024);
    }
    return 0;
}
