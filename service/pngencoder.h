// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// Encodes a screenshot as PNG for upload, fast: rows are filtered against the row above
// and the picture is deflated in horizontal strips on all cores at zlib's fastest level,
// the strips joined into one zlib stream the way pigz does. The result is a plain 8-bit
// RGB (or RGBA, for a picture with an alpha channel) PNG any decoder reads.
class PngEncoder
{
public:
    // The empty array for a null picture.
    static QByteArray encode(const QImage& picture);
};
