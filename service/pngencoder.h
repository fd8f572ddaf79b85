#pragma once

#include <QByteArray>
#include <QImage>

// Encodes a screenshot as PNG for upload.
class PngEncoder
{
public:
    static QByteArray encode(const QImage& picture);
};
