// SPDX-License-Identifier: GPL-3.0-or-later
#include "waylandplatform.h"

#include "portalscreenshot.h"
#include "screens.h"
#include "swaywindow.h"
#include "windowpicture.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {

// The portal's picture shows every screen side by side, in device pixels: the capture is of
// one of them.
QPixmap screenPart(QPixmap picture, const QScreen* screen)
{
    // A failed or cancelled capture has no picture to cut, and the screen may have gone while the
    // portal worked.
    if (picture.isNull() || !screen)
        return picture;
    QRect desktop;
    for (const QScreen* each : QGuiApplication::screens())
        desktop |= Screens::deviceGeometry(each);
    // Into the picture's coordinates, which start at the desktop's top-left corner: with screens
    // at x -1920 and 0, the second begins at column 1920.
    const QRect part = Screens::deviceGeometry(screen).translated(-desktop.topLeft());
    // Cut only when the picture measures exactly the whole desktop; one of another size can't be
    // matched to the screens and stays whole. With a single screen there is nothing to cut.
    if (picture.size() == desktop.size() && part.size() != desktop.size())
        picture = picture.copy(part);
    picture.setDevicePixelRatio(screen->devicePixelRatio());
    return picture;
}

} // namespace

void WaylandPlatform::takeFromPortal(bool interactive, QScreen* screen, QObject* context,
                                     Ready ready)
{
    // The answer comes later, when the screen may have been unplugged; the guarded pointer is then
    // null instead of dangling.
    const QPointer<QScreen> target = screen;
    PortalScreenshot::take(interactive, m_desktop, context,
                           [interactive, target, ready = std::move(ready)](Platform::Grab grab) {
                               if (interactive) {
                                   // What the user picked may be a window with its shadow.
                                   if (!grab.picture.isNull())
                                       grab.picture = QPixmap::fromImage(
                                           WindowPicture::withoutShadow(grab.picture.toImage()));
                                   // With the screen gone the picture keeps the ratio it came
                                   // with.
                                   if (target)
                                       grab.picture.setDevicePixelRatio(target->devicePixelRatio());
                               } else {
                                   grab.picture = screenPart(grab.picture, target);
                               }
                               // A null picture goes through as well, with the rest of the answer
                               // unchanged, so ready() has to check for it.
                               ready(grab);
                           });
}

void WaylandPlatform::grabScreen(QScreen* screen, QObject* context, Ready ready)
{
    takeFromPortal(false, screen, context, std::move(ready));
}

void WaylandPlatform::grabPickedWindow(QScreen* screen, QObject* context, Ready ready)
{
    takeFromPortal(true, screen, context, std::move(ready));
}

bool WaylandPlatform::canPopUpAlone() const
{
    // Through Xwayland a popup is an X window, which needs no parent.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

WId WaylandPlatform::foregroundWindow() const
{
    return SwayWindow::foregroundWindow();
}

QRect WaylandPlatform::windowRect(WId window) const
{
    return SwayWindow::windowRect(window);
}
