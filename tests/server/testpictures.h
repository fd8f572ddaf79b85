// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// Pictures for upload tests, drawn so their PNG bytes are not trivially compressible.
namespace TestPictures {

QImage noise(int width, int height, quint32 seed);
QByteArray png(const QImage& image);
// A PNG of noise whose Base64 text holds both "+" and "/", the characters a careless form
// encoding breaks.
QByteArray pngWithPlusAndSlash(int width, int height);

} // namespace TestPictures
