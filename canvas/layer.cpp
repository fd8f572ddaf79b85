#include "layer.h"

#include <QPainter>
#include <QWidget>

Layer::Layer(QWidget* canvas)
    : m_operations(new QList<Operation*>)
    , m_canvas(canvas)
{}

Layer::~Layer()
{
    delete m_operations;
}

QPixmap Layer::pixmap() const
{
    return m_pixmap;
}

void Layer::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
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
    paintPart(target, m_pixmap, rect);
    if (!m_finalRender && m_showOperations) {
        for (Operation* operation : *m_operations) {
            if (operation->isEnabled()) {
                operation->paint(target, rect);
            }
        }
    }
    if (m_innerLayer) {
        m_innerLayer->paint(target, rect);
    }
}

void Layer::paintPart(QPixmap* target, const QPixmap& source, const QRect& rect)
{
    if (source.isNull()) {
        return;
    }
    QPainter painter(target);
    painter.setOpacity(1.0);
    painter.drawPixmap(QRectF(target->rect()), source, QRectF(rect));
}

void Layer::clearPixmap()
{
    m_pixmap = QPixmap(m_canvas->width(), m_canvas->height());
    m_pixmap.fill(Qt::transparent);
}

QPixmap& Layer::drawingPixmap()
{
    if (m_pixmap.isNull()) {
        clearPixmap();
    }
    return m_pixmap;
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

void Layer::finishRender() {}
