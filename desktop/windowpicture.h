// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// A window's picture as a desktop hands it over, made fit for the upload: GNOME gives a window
// with the transparent margin its shadow is drawn in, which an opaque picture would turn into
// a solid black frame.
namespace WindowPicture {
// The picture cut to the window's opaque part (every pixel of which the desktop drew fully
// covered), what stays translucent there (rounded corners) laid onto white; opaque in any
// case. A picture without an alpha channel comes back as it was.
QImage withoutShadow(const QImage& picture);
} // namespace WindowPicture
