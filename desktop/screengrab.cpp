#include "screengrab.h"

#include "desktopsession.h"
#include "portalscreenshot.h"
#include "screens.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {

// The picture the portal handed over for the capture under way, while its ready() runs.
QPixmap& portalPicture()
{
    static QPixmap picture;
    return picture;
}

// The portal's picture shows every screen side by side, in device pixels: the capture is of
// one of them.
QPixmap screenPart(QPixmap picture, const QScreen* screen)
{
    if (picture.isNull() || !screen)
        return picture;
    QRect desktop;
    for (const QScreen* each : QGuiApplication::screens())
        desktop |= Screens::deviceGeometry(each);
    const QRect part = Screens::deviceGeometry(screen).translated(-desktop.topLeft());
    if (picture.size() == desktop.size() && part.size() != desktop.size())
        picture = picture.copy(part);
    picture.setDevicePixelRatio(screen->devicePixelRatio());
    return picture;
}

void takeFromPortal(bool interactive, QScreen* screen, QObject* context, ScreenGrab::Ready ready)
{
    const QPointer<QScreen> target = screen;
    PortalScreenshot::take(
        interactive, context, [interactive, target, ready](ScreenGrab::Result result) {
            if (interactive) {
                if (target)
                    result.picture.setDevicePixelRatio(target->devicePixelRatio());
            } else {
                result.picture = screenPart(result.picture, target);
            }
            portalPicture() = result.picture;
            ready(result);
            portalPicture() = QPixmap();
        });
}

} // namespace

void ScreenGrab::requestScreen(QScreen* screen, QObject* context, Ready ready)
{
    if (desktopSession() != DesktopSession::Wayland) {
        ready(Result());
        return;
    }
    takeFromPortal(false, screen, context, std::move(ready));
}

bool ScreenGrab::canPickWindow()
{
    return desktopSession() == DesktopSession::Wayland;
}

void ScreenGrab::requestPickedWindow(QScreen* screen, QObject* context, Ready ready)
{
    if (canPickWindow())
        takeFromPortal(true, screen, context, std::move(ready));
}

QPixmap ScreenGrab::throughToolkit(QScreen* screen)
{
    // The toolkit sees no pixels under Wayland: a capture there starts from the portal's picture.
    if (desktopSession() == DesktopSession::Wayland)
        return portalPicture();
    return screen ? screen->grabWindow(0) : QPixmap();
}
