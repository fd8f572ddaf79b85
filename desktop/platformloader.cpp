// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"
#include "waylandplatform.h"
#ifdef KERBO_X11_PLATFORM
#include "x11platform.h"
#endif

#include <QGuiApplication>

namespace {

// The one place that looks at the session: the toolkit's platform says which desktop this run
// meets. "wayland" also covers "wayland-egl" and the like, which only choose how the toolkit
// draws; any other platform (offscreen), and X in a build without the X11 platform, gets the
// null platform.
std::unique_ptr<Platform> load()
{
    const QString name = qGuiApp ? QGuiApplication::platformName() : QString();
#ifdef KERBO_X11_PLATFORM
    if (name == QLatin1String("xcb"))
        return std::make_unique<X11Platform>();
#endif
    if (name.startsWith(QLatin1String("wayland")))
        return std::make_unique<WaylandPlatform>();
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
