// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens.h"

#include "platform.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

QScreen* Screens::underPointer()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

QScreen* Screens::holding(const QRect& deviceRect)
{
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect part = deviceGeometry(screen).intersected(deviceRect);
        const qint64 area = qint64(part.width()) * part.height();
        // Strictly larger, so a screen the rectangle misses, with area 0, is not chosen, and of
        // two equal shares the first listed wins.
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best ? best : underPointer();
}

QRect Screens::toLogical(const QScreen* screen, const QRect& deviceRect)
{
    if (!screen || deviceRect.isNull())
        return deviceRect;
    // Relative to the screen first, since only offsets from its corner scale. At ratio 1.5 on a
    // screen at x 1920, device columns 2020 to 2221 become 100 to 301, then 66 to 201 logical.
    const QRect moved = deviceRect.translated(-deviceGeometry(screen).topLeft());
    const qreal ratio = screen->devicePixelRatio();
    // Outwards, so the whole of what was asked for stays inside.
    const QPoint topLeft(qFloor(moved.left() / ratio), qFloor(moved.top() / ratio));
    const QPoint bottomRight(qCeil(moved.right() / ratio), qCeil(moved.bottom() / ratio));
    return QRect(topLeft, bottomRight);
}

QRect Screens::deviceGeometry(const QScreen* screen)
{
    if (!screen)
        return QRect();
    const QRect known = Platform::instance()->deviceGeometry(screen);
    // A null answer from the platform means it knows no better, and the toolkit's figures stand
    // in.
    return known.isNull() ? deviceGeometryFromToolkit(screen) : known;
}

QRect Screens::deviceGeometryFromToolkit(const QScreen* screen)
{
    // The size is rounded once on its way to logical pixels; scaling it back gives the device
    // size to within a pixel.
    const QRect logical = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    // Only the size is scaled. 2560 device pixels at ratio 1.5 are 1707 logical, which come back
    // as 2561.
    return QRect(logical.topLeft(),
                 QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
}
