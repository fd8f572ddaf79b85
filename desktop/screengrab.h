#pragma once

#include <QPixmap>

class QScreen;

// The picture of a screen that a capture starts from, taken the fastest way the desktop
// allows: on a local X server straight out of shared memory, which at 3840x2160 saves most of
// the time the toolkit's grab spends copying 33 MB through the X connection.
class ScreenGrab
{
public:
    ScreenGrab() = delete;

    // Opaque, in the screen's device pixels, with the screen's device pixel ratio; the null
    // pixmap when there is no screen. Nothing of the grab is kept beyond the picture: its memory
    // goes when the last copy of the picture goes.
    static QPixmap grab(QScreen* screen);

private:
    // The toolkit's own grab, which works on every platform.
    static QPixmap throughToolkit(QScreen* screen);
};
