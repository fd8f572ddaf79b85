// SPDX-License-Identifier: GPL-3.0-or-later
#include "redactlayer.h"

#include "redactannotation.h"
#include "shapelayer.h"

// Draws a dragged line as a redaction and makes the annotation that keeps it. In pixelate mode
// both steps take their pixels from source(), and in box mode they use m_colour, which is set
// here.
RedactLayer::RedactLayer(QWidget* canvas, Mode mode, const QPixmap& screen)
    : DragLayer(canvas)
    , m_mode(mode)
    , m_screen(screen)
{
    m_colour = boxColour();
}

RedactLayer::~RedactLayer() = default;

QString RedactLayer::layerName() const
{
    return m_mode == Mode::Pixelate ? QStringLiteral("PixelateLayer")
                                    : QStringLiteral("RedactBoxLayer");
}

int RedactLayer::margin() const
{
    // Whole device pixels around the area, at any ratio.
    return 2;
}

const QImage& RedactLayer::source() const
{
    // Converts once and keeps the result; a null screen leaves the image null. The ratio is
    // carried over so that the image maps to the same area as the pixmap.
    if (m_source.isNull() && !m_screen.isNull()) {
        m_source = m_screen.toImage().convertToFormat(QImage::Format_RGB32);
        m_source.setDevicePixelRatio(m_screen.devicePixelRatio());
    }
    return m_source;
}

void RedactLayer::drawFigure(QPainter* painter, const QLine& line) const
{
    // Box mode hands over a null image, so source() is not called and the pixmap is not read.
    RedactAnnotation::paintRedaction(painter, ShapeLayer::shapeRect(line),
                                     m_mode == Mode::Pixelate ? source() : QImage(), m_colour,
                                     m_pixelRatio);
}

Annotation* RedactLayer::createAnnotation(const QLine& line) const
{
    if (m_mode == Mode::Pixelate) {
        return RedactAnnotation::pixelated(source(), line);
    }
    return RedactAnnotation::box(m_colour, m_pixelRatio, line);
}
