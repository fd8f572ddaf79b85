/*
 * Takes the picture with the toolkit's own grab, whatever the screen.
 */
#include "screengrab.h"

QPixmap ScreenGrab::grab(QScreen* screen)
{
    return throughToolkit(screen);
}
