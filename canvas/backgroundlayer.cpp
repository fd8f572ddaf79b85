// SPDX-License-Identifier: GPL-3.0-or-later
#include "backgroundlayer.h"

#include "pixelgrid.h"

#include <QPainter>
#include <QWidget>

BackgroundLayer::BackgroundLayer(QWidget* canvas, const QPixmap& picture)
    : Layer(canvas)
{
    m_pixmap = picture;
    // The grab is in the screen's device pixels; the canvas draws on it in its own logical
    // ones, and every other layer takes the same ratio.
    const qreal ratio = m_pixmap.isNull() ? 1.0 : m_pixmap.devicePixelRatio();
    m_pixelRatio = ratio;
    // The stack is composed over this picture, so it must cover the canvas: a failed or
    // smaller grab is filled out with black instead of leaving undefined pixels. A logical
    // size that the screen's does not divide evenly leaves at most a part of the last canvas
    // pixel uncovered, which is no reason to refill it.
    const QSize needed(int(canvas->width() * ratio), int(canvas->height() * ratio));
    if (m_pixmap.width() < needed.width() || m_pixmap.height() < needed.height() ||
        m_pixmap.hasAlpha()) {
        QPixmap opaque(std::max(m_pixmap.width(), needed.width()),
                       std::max(m_pixmap.height(), needed.height()));
        opaque.setDevicePixelRatio(ratio);
        opaque.fill(Qt::black);
        if (!m_pixmap.isNull()) {
            QPainter painter(&opaque);
            painter.drawPixmap(QPointF(0, 0), m_pixmap);
        }
        m_pixmap = opaque;
    }
    m_drawnRect = PixelGrid::coveredRect(m_pixmap);
}

BackgroundLayer::~BackgroundLayer() = default;

QString BackgroundLayer::layerName() const
{
    return QStringLiteral("BackgroudLayer");
}
