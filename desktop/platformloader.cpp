// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"
#include "waylandplatform.h"
#ifdef KERBO_X11_PLATFORM
#include "x11platform.h"
#endif

#include <QGuiApplication>

namespace {

// A Wayland session, whichever platform the toolkit runs on: a Kerbo on X11 (qt6-wayland
// missing, QT_QPA_PLATFORM=xcb) then talks to Xwayland, whose root window shows none of the
// Wayland windows and whose key grabs hold only while an X window has the focus.
bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

// The desktop whose portal answers, for what its failures tell the user.
PortalFailure::Desktop desktop()
{
    const QStringList names =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'));
    for (const QString& name : names) {
        if (name == QLatin1String("gnome"))
            return PortalFailure::Desktop::Gnome;
        if (name == QLatin1String("kde"))
            return PortalFailure::Desktop::Kde;
        if (name == QLatin1String("sway") || name == QLatin1String("wlroots") ||
            name == QLatin1String("hyprland") || name == QLatin1String("river") ||
            name == QLatin1String("wayfire"))
            return PortalFailure::Desktop::Wlroots;
    }
    return PortalFailure::Desktop::Other;
}

// The one place that looks at the session. In a Wayland session the picture comes from the
// desktop portal and the keys are the desktop's, on the toolkit's wayland platform ("wayland"
// also covers "wayland-egl" and the like, which only choose how the toolkit draws) and on X11
// alike. An X11 session gets the X11 platform; any other platform (offscreen), and X in a build
// without the X11 platform, the null platform.
std::unique_ptr<Platform> load()
{
    const QString name = qGuiApp ? QGuiApplication::platformName() : QString();
    const bool onScreen = name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"));
    if (onScreen && waylandSession())
        return std::make_unique<WaylandPlatform>(desktop());
#ifdef KERBO_X11_PLATFORM
    if (name == QLatin1String("xcb"))
        return std::make_unique<X11Platform>();
#endif
    if (name.startsWith(QLatin1String("wayland")))
        return std::make_unique<WaylandPlatform>(desktop());
    return std::make_unique<Platform>();
}

std::unique_ptr<Platform>& current()
{
    // Deliberately never destroyed: the hot keys and the grabs it hands out live until the
    // process ends, past the application object.
    static auto* platform = new std::unique_ptr<Platform>;
    return *platform;
}

} // namespace

Platform* Platform::instance()
{
    std::unique_ptr<Platform>& platform = current();
    if (!platform)
        platform = load();
    return platform.get();
}

void Platform::setInstanceForTesting(std::unique_ptr<Platform> platform)
{
    current() = std::move(platform);
}
