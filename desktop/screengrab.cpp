#include "screengrab.h"

#include <QGuiApplication>
#include <QScreen>

QPixmap ScreenGrab::throughToolkit(QScreen* screen)
{
    return screen ? screen->grabWindow(0) : QPixmap();
}
