// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QScreen;

// Which screen a capture is for, and where the screens lie in device pixels.
//
// The toolkit gives a screen's geometry in logical pixels, with its top-left corner kept at the
// device position; the desktop gives windows in device pixels. A picture of a screen has the
// screen's device pixels, and the editor that shows it covers the screen in logical ones.
class Screens
{
public:
    Screens() = delete;

    // The screen under the mouse pointer; the primary screen when the pointer is on none.
    static QScreen* underPointer();
    // The screen that holds the largest part of `deviceRect` (device pixels, desktop
    // coordinates); the screen under the pointer when the rectangle lies on none.
    static QScreen* holding(const QRect& deviceRect);
    // The screen's rectangle in device pixels, in desktop coordinates.
    static QRect deviceGeometry(const QScreen* screen);
    // `deviceRect` in the logical pixels of `screen`, relative to its top-left corner: the
    // smallest such rectangle that covers it. The null rectangle stays null.
    static QRect toLogical(const QScreen* screen, const QRect& deviceRect);

private:
    // What the toolkit's figures give when the desktop tells no better.
    static QRect deviceGeometryFromToolkit(const QScreen* screen);
};
