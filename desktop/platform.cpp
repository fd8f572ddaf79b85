// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QScreen>

// Fallbacks a platform inherits: grabScreen() calls ready before it returns, grabPickedWindow()
// never calls it, and there are no hot keys.
void Platform::grabScreen(QScreen* screen, QObject*, Ready ready)
{
    ready({screen ? screen->grabWindow(0) : QPixmap(), QString(), false});
}

void Platform::grabPickedWindow(QScreen*, QObject*, Ready) {}

std::unique_ptr<Platform::HotKeys> Platform::createHotKeys(HotKeyPressed)
{
    return nullptr;
}
