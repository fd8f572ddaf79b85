#pragma once

// The kind of desktop session this run of Kerbo meets. It decides every desktop backend (the
// screen grab, the window in front, the hot keys), and it is decided here alone, from the
// toolkit's platform: X11 under "xcb", Wayland under "wayland", and no session on any other
// platform (offscreen) or on X in a build without the X11 backend.
enum class DesktopSession { X11, Wayland, None };

DesktopSession desktopSession();
