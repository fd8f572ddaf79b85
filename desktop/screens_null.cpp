/*
 * Works out device rectangles from the toolkit's figures alone; null without a screen.
 */
#include "screens.h"

#include <QScreen>

QRect Screens::deviceGeometry(const QScreen* screen)
{
    return screen ? deviceGeometryFromToolkit(screen) : QRect();
}
