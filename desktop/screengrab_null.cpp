#include "screengrab.h"

QPixmap ScreenGrab::primaryScreen()
{
    return throughToolkit();
}
