#include "layermanager.h"

#include "backgroundlayer.h"
#include "command.h"
#include "lineslayer.h"
#include "penlayer.h"
#include "shapelayer.h"
#include "textlayer.h"
#include "undoredo.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QtMath>

LayerManager::LayerManager(QWidget* parent)
    : QWidget(parent)
    , m_undoRedo(new UndoRedo)
{
    setAttribute(Qt::WA_MouseTracking);
    // Every exposed pixel comes from the opaque background layer.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

LayerManager::~LayerManager()
{
    // The text layer frees its notes while the canvas they sit on still exists.
    deleteLayers();
    qDeleteAll(m_operations);
    delete m_undoRedo;
}

void LayerManager::deleteLayers()
{
    qDeleteAll(m_layers);
    m_layers.clear();
    m_backgroundLayer = nullptr;
    m_linesLayer = nullptr;
    m_penLayer = nullptr;
    m_shapeLayer = nullptr;
    m_textLayer = nullptr;
    m_currentLayer = nullptr;
    m_rootLayer = nullptr;
}

void LayerManager::resetLayers()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    resetLayers(screen ? screen->grabWindow(0) : QPixmap());
}

void LayerManager::resetLayers(const QPixmap& picture)
{
    finishGesture();
    deleteLayers();
    m_undoRedo->clear();
    resetOperations();

    m_backgroundLayer = new BackgroundLayer(this, picture);
    m_linesLayer = new LinesLayer(this);
    m_shapeLayer = new ShapeLayer(this);
    m_textLayer = new TextLayer(this);
    m_penLayer = new PenLayer(this);

    m_backgroundLayer->setInnerLayer(m_penLayer);
    m_penLayer->setInnerLayer(m_linesLayer);
    m_linesLayer->setInnerLayer(m_shapeLayer);
    m_shapeLayer->setInnerLayer(m_textLayer);

    m_layers = {m_backgroundLayer, m_penLayer, m_linesLayer, m_shapeLayer, m_textLayer};
    for (Layer* layer : std::as_const(m_layers)) {
        layer->setPixelRatio(m_backgroundLayer->pixelRatio());
        connect(layer, &Layer::s_repainted, this, &LayerManager::sl_repainted);
        connect(layer, &Layer::s_commandexecuted, this, &LayerManager::sl_commandexecuted);
        layer->operations()->append(m_cropOperation);
    }
    m_rootLayer = m_backgroundLayer;
    m_currentLayer = m_penLayer;
    update();
}

void LayerManager::releaseLayers()
{
    finishGesture();
    deleteLayers();
    m_undoRedo->clear();
    deleteOperations();
    m_resultPixmap = QPixmap();
    update();
}

void LayerManager::deleteOperations()
{
    for (Operation* operation : std::as_const(m_operations)) {
        disconnect(operation, nullptr, this, nullptr);
        delete operation;
    }
    m_operations.clear();
    m_cropOperation = nullptr;
}

void LayerManager::resetOperations()
{
    deleteOperations();
    m_cropOperation = new CropOperation(this);
    m_cropOperation->setRect(QRect(0, 0, width(), height()));
    connect(m_cropOperation, &Operation::s_repainted, this, &LayerManager::sl_repainted);
    m_operations.append(m_cropOperation);
}

void LayerManager::setCropRect(const QRect& rect)
{
    if (m_cropOperation) {
        m_cropOperation->setRect(rect);
    }
    update();
}

void LayerManager::setState(State state)
{
    finishGesture();
    m_state = state;
    if (!m_cropOperation) {
        return;
    }
    m_cropOperation->deactivate();
    switch (state) {
    case Pen:
        setCursor(QCursor(Qt::ArrowCursor));
        m_currentLayer = m_penLayer;
        break;
    case Text:
        m_currentLayer = m_textLayer;
        break;
    case Crop:
        m_cropOperation->enable();
        m_cropOperation->activate();
        break;
    case CropCancel:
        setCursor(QCursor(Qt::ArrowCursor));
        m_cropOperation->disable();
        // The next crop starts afresh rather than bringing the cancelled rectangle back.
        m_cropOperation->setRect(QRect());
        break;
    case Line:
        setCursor(QCursor(Qt::ArrowCursor));
        m_currentLayer = m_linesLayer;
        break;
    case Shape:
        setCursor(QCursor(Qt::ArrowCursor));
        m_currentLayer = m_shapeLayer;
        break;
    }
    // No update() on top: the crop operation has just repainted the whole canvas at once, and
    // a second full pass would double the cost of a tool change on a large screen.
}

void LayerManager::undo()
{
    finishGesture();
    m_undoRedo->undo(1);
}

void LayerManager::redo()
{
    finishGesture();
    m_undoRedo->redo(1);
}

void LayerManager::finishGesture()
{
    // Notes take the mouse themselves, whichever tool is current.
    if (m_textLayer) {
        m_textLayer->finishNoteDrags();
    }
    if (!m_currentLayer || !m_currentLayer->isDrawing()) {
        return;
    }
    const QPointF pos = mapFromGlobal(QCursor::pos());
    QMouseEvent release(QEvent::MouseButtonRelease, pos, mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    m_currentLayer->mouseReleaseEvent(&release);
}

QPixmap LayerManager::resultPixmap()
{
    if (!m_rootLayer) {
        return QPixmap();
    }
    finishGesture();
    // In the screen's own pixels: the grab comes back unscaled, annotations are drawn at its
    // resolution.
    const QPixmap& screen = m_backgroundLayer->pixmap();
    const qreal ratio = screen.devicePixelRatio();
    m_resultPixmap = QPixmap(std::min(screen.width(), qCeil(width() * ratio)),
                             std::min(screen.height(), qCeil(height() * ratio)));
    m_resultPixmap.setDevicePixelRatio(ratio);
    for (Layer* layer = m_rootLayer; layer; layer = layer->innerLayer()) {
        layer->prepareRender();
        layer->setFinalRender(true);
    }
    m_rootLayer->paint(&m_resultPixmap, QRect(0, 0, width(), height()));
    // The picture is taken without side effects: the canvas looks and edits as before.
    for (Layer* layer = m_rootLayer; layer; layer = layer->innerLayer()) {
        layer->setFinalRender(false);
    }
    for (Operation* operation : std::as_const(m_operations)) {
        if (operation->isEnabled()) {
            operation->apply(&m_resultPixmap);
        }
    }
    return m_resultPixmap;
}

void LayerManager::sl_repainted(QRect rec)
{
    repaint(rec.intersected(rect()));
}

void LayerManager::sl_commandexecuted(Command* command)
{
    m_undoRedo->add(command);
}

bool LayerManager::cropTakesMouse() const
{
    return m_cropOperation && m_cropOperation->isActive();
}

void LayerManager::mousePressEvent(QMouseEvent* event)
{
    if (cropTakesMouse()) {
        m_cropOperation->mousePressEvent(event);
    } else if (m_currentLayer) {
        m_currentLayer->mousePressEvent(event);
    }
}

void LayerManager::mouseReleaseEvent(QMouseEvent* event)
{
    if (cropTakesMouse()) {
        m_cropOperation->mouseReleaseEvent(event);
    } else if (m_currentLayer) {
        m_currentLayer->mouseReleaseEvent(event);
    }
}

void LayerManager::mouseMoveEvent(QMouseEvent* event)
{
    if (cropTakesMouse()) {
        m_cropOperation->mouseMoveEvent(event);
    } else if (m_currentLayer) {
        m_currentLayer->mouseMoveEvent(event);
    }
}

void LayerManager::keyPressEvent(QKeyEvent* event)
{
    if (m_currentLayer) {
        m_currentLayer->keyPressEvent(event);
    }
}

void LayerManager::keyReleaseEvent(QKeyEvent* event)
{
    if (m_currentLayer) {
        m_currentLayer->keyReleaseEvent(event);
    }
}

void LayerManager::paintEvent(QPaintEvent* event)
{
    if (!m_rootLayer) {
        return;
    }
    const QRect r = event->rect();
    const qreal ratio = m_rootLayer->pixelRatio();
    QPixmap buffer(qCeil(r.width() * ratio), qCeil(r.height() * ratio));
    buffer.setDevicePixelRatio(ratio);
    m_rootLayer->paint(&buffer, r);
    QPainter painter(this);
    if (painter.isActive()) {
        painter.setOpacity(1.0);
        painter.drawPixmap(QPointF(r.topLeft()), buffer);
    }
}
