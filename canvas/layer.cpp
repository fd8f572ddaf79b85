// SPDX-License-Identifier: GPL-3.0-or-later
#include "layer.h"

#include "pixelgrid.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>

// Keeps a transparent picture the size of the canvas and copies the requested part of it into a
// target, followed by the inner layer's. The picture and m_drawnRect change together: setPixmap()
// measures the rectangle, clearPixmap() empties it, and paint() skips what lies outside. The event
// handlers and the two painting hooks at the end do nothing, so a subclass overrides just those it
// needs.
Layer::Layer(QWidget* canvas)
    : m_operations(new QList<Operation*>)
    , m_canvas(canvas)
{}

Layer::~Layer()
{
    // Frees the list alone, not the operations it points to.
    delete m_operations;
}

QPixmap Layer::pixmap() const
{
    return m_pixmap;
}

void Layer::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    m_drawnRect = PixelGrid::coveredRect(pixmap);
}

Layer* Layer::innerLayer() const
{
    return m_innerLayer;
}

void Layer::setInnerLayer(Layer* layer)
{
    m_innerLayer = layer;
}

QList<Operation*>* Layer::operations() const
{
    return m_operations;
}

QString Layer::layerName() const
{
    return QStringLiteral("Layer");
}

void Layer::paint(QPixmap* target, QRect rect)
{
    // Own picture first, so the inner layer ends up above it.
    paintPart(target, m_pixmap, rect, m_drawnRect);
    if (m_innerLayer) {
        m_innerLayer->paint(target, rect);
    }
}

void Layer::paintPart(QPixmap* target, const QPixmap& source, const QRect& rect, const QRect& drawn)
{
    // Both are in canvas coordinates, and the corner of rect lands on the target's origin: with
    // rect at (100, 50), a part starting at (120, 60) is drawn at (20, 10).
    const QRect part = rect.intersected(drawn);
    if (source.isNull() || part.isEmpty()) {
        return;
    }
    // The source rectangle of a drawing counts the source's own (device) pixels.
    const qreal ratio = source.devicePixelRatio();
    const QRectF from(part.x() * ratio, part.y() * ratio, part.width() * ratio,
                      part.height() * ratio);
    QPainter painter(target);
    painter.setOpacity(1.0);
    // The point form, which draws the source 1:1 whatever the ratio, takes the toolkit's fast
    // path where the rectangle form would scale.
    painter.drawPixmap(QPointF(part.topLeft() - rect.topLeft()), source, from);
}

void Layer::clearPixmap()
{
    // Rounded up so the last column is not cut off: 101 pixels at ratio 1.5 need 152.
    m_pixmap =
        QPixmap(qCeil(m_canvas->width() * m_pixelRatio), qCeil(m_canvas->height() * m_pixelRatio));
    m_pixmap.setDevicePixelRatio(m_pixelRatio);
    // A new pixmap's contents are undefined until filled.
    m_pixmap.fill(Qt::transparent);
    m_drawnRect = QRect();
}

QRect Layer::canvasRect() const
{
    return QRect(0, 0, m_canvas->width(), m_canvas->height());
}

void Layer::mousePressEvent(QMouseEvent*) {}

void Layer::mouseReleaseEvent(QMouseEvent*) {}

void Layer::mouseMoveEvent(QMouseEvent*) {}

void Layer::keyPressEvent(QKeyEvent*) {}

void Layer::keyReleaseEvent(QKeyEvent*) {}

void Layer::prepareRender() {}

void Layer::paintPreview(QPainter*) const {}
