#include "desktopsession.h"

#include <QGuiApplication>

namespace {
// Whether this build carries the X11 backend: a build without xcb treats an X display as no
// session at all.
constexpr bool kX11Backend = KERBO_X11_BACKEND;
} // namespace

DesktopSession desktopSession()
{
    if (!qGuiApp)
        return DesktopSession::None;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return kX11Backend ? DesktopSession::X11 : DesktopSession::None;
    // Also "wayland-egl" and the like, which only choose how the toolkit draws.
    if (platform.startsWith(QLatin1String("wayland")))
        return DesktopSession::Wayland;
    return DesktopSession::None;
}
