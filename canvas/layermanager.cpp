// SPDX-License-Identifier: GPL-3.0-or-later
#include "layermanager.h"

#include "annotationlist.h"
#include "backgroundlayer.h"
#include "command.h"
#include "lineslayer.h"
#include "penlayer.h"
#include "selecttool.h"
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
    // The notes' widgets go while the canvas they sit on still exists.
    delete m_annotations;
    m_annotations = nullptr;
    m_selectTool = nullptr;
    m_rightDrag = false;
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
    m_undoRedo->clear();
    deleteLayers();
    resetOperations();

    m_backgroundLayer = new BackgroundLayer(this, picture);
    m_linesLayer = new LinesLayer(this);
    m_shapeLayer = new ShapeLayer(this);
    m_textLayer = new TextLayer(this);
    m_penLayer = new PenLayer(this);
    m_selectTool = new SelectTool(this);
    m_annotations = new AnnotationList(this, m_backgroundLayer->pixelRatio());
    connect(m_annotations, &AnnotationList::changed, this, &LayerManager::sl_repainted);
    connect(m_annotations, &AnnotationList::changed, m_selectTool,
            &SelectTool::sl_annotationsChanged);

    m_layers = {m_backgroundLayer, m_penLayer,  m_linesLayer,
                m_shapeLayer,      m_textLayer, m_selectTool};
    for (Layer* layer : std::as_const(m_layers)) {
        layer->setPixelRatio(m_backgroundLayer->pixelRatio());
        layer->setAnnotations(m_annotations);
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
    m_undoRedo->clear();
    deleteLayers();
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
    connect(m_cropOperation, &CropOperation::s_commandexecuted, this,
            &LayerManager::sl_commandexecuted);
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
    if (state != Select && m_selectTool) {
        m_selectTool->select(nullptr);
    }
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
        m_cropOperation->cancel();
        break;
    case Line:
        setCursor(QCursor(Qt::ArrowCursor));
        m_currentLayer = m_linesLayer;
        break;
    case Shape:
        setCursor(QCursor(Qt::ArrowCursor));
        m_currentLayer = m_shapeLayer;
        break;
    case Select:
        setCursor(QCursor(Qt::ArrowCursor));
        m_currentLayer = m_selectTool;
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
    if (m_cropOperation) {
        m_cropOperation->finishGesture();
    }
    m_rightDrag = false;
    for (Layer* layer : {static_cast<Layer*>(m_selectTool), m_currentLayer}) {
        if (layer && layer->isDrawing()) {
            // Asked only now: where the pointer is costs a round trip to the display.
            const QPointF pos = mapFromGlobal(QCursor::pos());
            QMouseEvent release(QEvent::MouseButtonRelease, pos, mapToGlobal(pos), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            layer->mouseReleaseEvent(&release);
        }
    }
}

void LayerManager::closeNotes()
{
    if (m_textLayer) {
        m_textLayer->closeNotes();
    }
}

Annotation* LayerManager::selected() const
{
    return m_selectTool ? m_selectTool->selected() : nullptr;
}

bool LayerManager::removeSelected()
{
    finishGesture();
    return m_selectTool && m_selectTool->removeSelected();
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
    for (Layer* layer : std::as_const(m_layers)) {
        layer->prepareRender();
    }
    const QRect whole(0, 0, width(), height());
    m_backgroundLayer->paint(&m_resultPixmap, whole);
    {
        QPainter painter(&m_resultPixmap);
        // The picture the editor shows, pixel for pixel, and a note still being typed in
        // painted in its place.
        m_annotations->paintWithLive(&painter, whole, m_backgroundLayer->pixmap());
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

Layer* LayerManager::toolFor(Qt::MouseButton button) const
{
    return button == Qt::RightButton || m_rightDrag ? m_selectTool : m_currentLayer;
}

void LayerManager::mousePressEvent(QMouseEvent* event)
{
    if (cropTakesMouse()) {
        m_cropOperation->mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (m_currentLayer && m_currentLayer->isDrawing()) {
            return;
        }
        m_rightDrag = true;
    } else if (event->button() == Qt::LeftButton && m_currentLayer != m_selectTool &&
               m_selectTool) {
        m_selectTool->select(nullptr);
    }
    if (Layer* tool = toolFor(event->button())) {
        tool->mousePressEvent(event);
    }
}

void LayerManager::mouseReleaseEvent(QMouseEvent* event)
{
    if (cropTakesMouse()) {
        m_cropOperation->mouseReleaseEvent(event);
        return;
    }
    if (m_rightDrag) {
        // Only the right button's own release ends what it began.
        if (event->button() == Qt::RightButton) {
            m_rightDrag = false;
            m_selectTool->mouseReleaseEvent(event);
        }
    } else if (m_currentLayer) {
        m_currentLayer->mouseReleaseEvent(event);
    }
}

void LayerManager::mouseMoveEvent(QMouseEvent* event)
{
    if (cropTakesMouse()) {
        m_cropOperation->mouseMoveEvent(event);
    } else if (Layer* tool = toolFor(Qt::NoButton)) {
        tool->mouseMoveEvent(event);
    }
}

void LayerManager::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && removeSelected()) {
        return;
    }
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
    const QRect r = event->rect().intersected(rect());
    // Straight into the window's buffer, which the toolkit keeps for the widget anyway: a
    // picture of the part in between would cost, at the first full paint of a capture, a fresh
    // allocation as large as the screen and one more copy of it.
    QPainter painter(this);
    if (!painter.isActive()) {
        return;
    }
    // The grab, where it is, 1:1 in its own (device) pixels.
    const QPixmap& background = m_backgroundLayer->pixmap();
    const qreal ratio = background.devicePixelRatio();
    painter.drawPixmap(QPointF(r.topLeft()), background,
                       QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    m_annotations->paint(&painter, r);
    if (m_currentLayer && m_currentLayer != m_selectTool) {
        m_currentLayer->paintPreview(&painter);
    }
    // The crop dims everything outside it, the annotations included.
    if (m_cropOperation && m_cropOperation->isEnabled()) {
        m_cropOperation->paint(&painter, r);
    }
    if (m_selectTool && m_selectTool->selected()) {
        m_selectTool->paintPreview(&painter);
    }
}
