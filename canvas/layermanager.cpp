// SPDX-License-Identifier: GPL-3.0-or-later
#include "layermanager.h"

#include "annotation.h"
#include "annotationlist.h"
#include "backgroundlayer.h"
#include "command.h"
#include "commandrestyle.h"
#include "figurelayer.h"
#include "lineslayer.h"
#include "markerlayer.h"
#include "penlayer.h"
#include "redactlayer.h"
#include "selecttool.h"
#include "shapelayer.h"
#include "textlayer.h"
#include "undoredo.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QtMath>

// Runs one picture from capture to result. resetLayers() builds the background, the tools, the
// annotation list and the crop, and wires their signals back here: repaint requests to
// sl_repainted(), finished commands to the history. A mouse event goes to the crop while that is
// active, otherwise to the select tool or the current tool. paintEvent() and resultPixmap() stack
// the same parts, background, annotations, then crop, one on the window and the other on a pixmap.
// Undo, redo, and changes of tool, style or picture call finishGesture() first, because they must
// not meet a drag that is still open.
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

// m_layers owns the layers; the named pointers are second references to the same objects. They are
// all set to null because the event handlers, paintEvent() and finishGesture() test them to find
// out whether there is a picture.
void LayerManager::deleteLayers()
{
    qDeleteAll(m_layers);
    m_layers.clear();
    // The notes' widgets go while the canvas they sit on still exists.
    delete m_annotations;
    m_annotations = nullptr;
    m_selectTool = nullptr;
    m_pixelateLayer = nullptr;
    m_boxLayer = nullptr;
    m_straightLayer = nullptr;
    m_ellipseLayer = nullptr;
    m_filledLayer = nullptr;
    m_markerLayer = nullptr;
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
    // Without a primary screen the layers are built on a null pixmap.
    resetLayers(screen ? screen->grabWindow(0) : QPixmap());
}

void LayerManager::resetLayers(const QPixmap& picture)
{
    // The order matters. The open drag is ended while its layer still exists, and a command it
    // reports is then cleared with the rest of the history. The history goes before the layers
    // because a CommandRestyle is built with pointers to the annotation list and to an annotation,
    // which deleteLayers() takes away.
    finishGesture();
    m_undoRedo->clear();
    deleteLayers();
    // Has to come before the loop below, which puts the new crop operation on the list of each
    // layer.
    resetOperations();

    // Made first: the redaction layers are handed its pixmap, and the annotation list and the
    // layers take their pixel ratio from it.
    m_backgroundLayer = new BackgroundLayer(this, picture);
    m_linesLayer = new LinesLayer(this);
    m_shapeLayer = new ShapeLayer(this);
    m_textLayer = new TextLayer(this);
    m_penLayer = new PenLayer(this);
    m_selectTool = new SelectTool(this);
    m_pixelateLayer =
        new RedactLayer(this, RedactLayer::Mode::Pixelate, m_backgroundLayer->pixmap());
    m_boxLayer = new RedactLayer(this, RedactLayer::Mode::Box, m_backgroundLayer->pixmap());
    m_straightLayer =
        new FigureLayer(this, Annotation::Kind::Line, Qt::red, ShapeLayer::ShapeWidth);
    m_ellipseLayer =
        new FigureLayer(this, Annotation::Kind::Ellipse, Qt::red, ShapeLayer::ShapeWidth);
    m_filledLayer = new FigureLayer(this, Annotation::Kind::FilledRectangle, Qt::red, 0);
    m_markerLayer = new MarkerLayer(this);
    m_annotations = new AnnotationList(this, m_backgroundLayer->pixelRatio());
    connect(m_annotations, &AnnotationList::changed, this, &LayerManager::sl_repainted);
    connect(m_annotations, &AnnotationList::changed, m_selectTool,
            &SelectTool::sl_annotationsChanged);

    // This list decides what deleteLayers() frees and what gets its ratio, annotations and
    // connections in the loop below. A new tool that is left out of it would be neither wired nor
    // deleted.
    m_layers = {m_backgroundLayer, m_penLayer,     m_linesLayer,    m_shapeLayer,
                m_textLayer,       m_selectTool,   m_pixelateLayer, m_boxLayer,
                m_straightLayer,   m_ellipseLayer, m_filledLayer,   m_markerLayer};
    for (Layer* layer : std::as_const(m_layers)) {
        layer->setPixelRatio(m_backgroundLayer->pixelRatio());
        layer->setAnnotations(m_annotations);
        connect(layer, &Layer::s_repainted, this, &LayerManager::sl_repainted);
        connect(layer, &Layer::s_commandexecuted, this, &LayerManager::sl_commandexecuted);
        layer->operations()->append(m_cropOperation);
    }
    m_rootLayer = m_backgroundLayer;
    m_currentLayer = m_penLayer;
    // The layers are new and start with their built-in styles, so the styles chosen for earlier
    // pictures are put on them again.
    applyStyles();
    update();
}

// Returns null for the two crop states, which have no layer, and for any tool while there is no
// picture, so callers must test the result.
Layer* LayerManager::layerFor(State tool) const
{
    switch (tool) {
    case Pen:
        return m_penLayer;
    case Line:
        return m_linesLayer;
    case Shape:
        return m_shapeLayer;
    case Text:
        return m_textLayer;
    case Pixelate:
        return m_pixelateLayer;
    case RedactBox:
        return m_boxLayer;
    case StraightLine:
        return m_straightLayer;
    case Ellipse:
        return m_ellipseLayer;
    case FilledRectangle:
        return m_filledLayer;
    case Marker:
        return m_markerLayer;
    case Select:
        return m_selectTool;
    case Crop:
    case CropCancel:
        break;
    }
    return nullptr;
}

void LayerManager::applyStyles()
{
    // Only tools whose style was set at some time have an entry; the others keep what their
    // constructors gave them.
    for (auto it = m_styles.cbegin(); it != m_styles.cend(); ++it) {
        if (Layer* layer = layerFor(State(it.key()))) {
            layer->setColour(it.value().colour);
            layer->setWidth(it.value().width);
        }
    }
}

// Gives the chosen style, or else the built-in one. The built-in values here must agree with those
// the layers are constructed with in resetLayers() and in their own constructors, or the panel
// would show a style the tool does not draw with. Tools without a style get an invalid colour and
// width 0.
LayerManager::ToolStyle LayerManager::toolStyle(State tool) const
{
    if (m_styles.contains(tool)) {
        return m_styles.value(tool);
    }
    switch (tool) {
    case Pen:
        return {PenLayer::strokeColour(), PenLayer::StrokeWidth};
    case Line:
        return {LinesLayer::arrowColour(), LinesLayer::ArrowWidth};
    case Shape:
        return {ShapeLayer::shapeColour(), ShapeLayer::ShapeWidth};
    case RedactBox:
        return {RedactLayer::boxColour(), 0};
    case StraightLine:
    case Ellipse:
        return {Qt::red, ShapeLayer::ShapeWidth};
    case FilledRectangle:
    case Marker:
        return {Qt::red, 0};
    default:
        return {};
    }
}

void LayerManager::setToolStyle(State tool, const ToolStyle& style)
{
    // Starts from the present style and replaces only the valid parts the tool can take. For the
    // pen, {QColor(), 5} sets the width to 5 and keeps the colour, while {colour, 0} does the
    // reverse.
    ToolStyle kept = toolStyle(tool);
    if (hasColour(tool) && style.colour.isValid()) {
        kept.colour = style.colour;
    }
    if (hasWidth(tool) && style.width > 0) {
        kept.width = style.width;
    }
    // Stored even when there is no layer yet; applyStyles() hands it over once the layers are
    // made.
    m_styles.insert(tool, kept);
    if (Layer* layer = layerFor(tool)) {
        layer->setColour(kept.colour);
        layer->setWidth(kept.width);
    }
}

// Answers for tools; takesColour() answers the same question for annotation kinds. A new kind of
// figure needs its entry in both, and likewise in hasWidth() and takesWidth().
bool LayerManager::hasColour(State tool)
{
    return tool == Pen || tool == Line || tool == Shape || tool == RedactBox ||
           tool == StraightLine || tool == Ellipse || tool == FilledRectangle || tool == Marker;
}

bool LayerManager::hasWidth(State tool)
{
    return tool == Pen || tool == Line || tool == Shape || tool == StraightLine || tool == Ellipse;
}

QList<qreal> LayerManager::widths()
{
    // Must stay in ascending order: wheelEvent() moves through the list by index and counts on a
    // higher index being a thicker line.
    return {2, 3, 5, 8, 12};
}

namespace {
bool takesColour(Annotation::Kind kind)
{
    using Kind = Annotation::Kind;
    return kind == Kind::Pen || kind == Kind::Arrow || kind == Kind::Rectangle ||
           kind == Kind::Box || kind == Kind::Line || kind == Kind::Ellipse ||
           kind == Kind::FilledRectangle || kind == Kind::Marker;
}

bool takesWidth(Annotation::Kind kind)
{
    using Kind = Annotation::Kind;
    return kind == Kind::Pen || kind == Kind::Arrow || kind == Kind::Rectangle ||
           kind == Kind::Line || kind == Kind::Ellipse;
}
} // namespace

// Works on two things independently: the style of the tool in use and the selected annotation.
// Either may refuse the colour without stopping the other.
void LayerManager::setColour(const QColor& colour)
{
    if (!colour.isValid()) {
        return;
    }
    // Ended before the tool's colour changes, so the figure being dragged gets its release while
    // the tool still has the old one.
    finishGesture();
    if (hasColour(m_state)) {
        // Width 0 tells setToolStyle() to leave the width as it is.
        setToolStyle(m_state, {colour, 0});
    }
    Annotation* annotation = selected();
    // Choosing the colour the annotation already has adds no step to the history.
    if (annotation && takesColour(annotation->kind()) && annotation->colour() != colour) {
        // Taken before restyle() changes the annotation, since undo needs the old values. The
        // unchanged width goes into both styles because a command carries the pair.
        const CommandRestyle::Style before{annotation->colour(), annotation->width()};
        const CommandRestyle::Style after{colour, annotation->width()};
        m_annotations->restyle(annotation, after.colour, after.width);
        m_undoRedo->add(new CommandRestyle(m_annotations, annotation, before, after));
    }
    emit s_styleChanged();
}

void LayerManager::setWidth(qreal width)
{
    if (width <= 0) {
        return;
    }
    finishGesture();
    if (hasWidth(m_state)) {
        // The invalid colour tells setToolStyle() to leave the colour as it is.
        setToolStyle(m_state, {QColor(), width});
    }
    Annotation* annotation = selected();
    if (annotation && takesWidth(annotation->kind()) && annotation->width() != width) {
        const CommandRestyle::Style before{annotation->colour(), annotation->width()};
        const CommandRestyle::Style after{annotation->colour(), width};
        m_annotations->restyle(annotation, after.colour, after.width);
        m_undoRedo->add(new CommandRestyle(m_annotations, annotation, before, after));
    }
    emit s_styleChanged();
}

// The selected annotation wins over the tool. If it takes no colour, the tool's colour is given,
// and if the tool has none either, an invalid one.
QColor LayerManager::currentColour() const
{
    if (Annotation* annotation = selected(); annotation && takesColour(annotation->kind())) {
        return annotation->colour();
    }
    return hasColour(m_state) ? toolStyle(m_state).colour : QColor();
}

qreal LayerManager::currentWidth() const
{
    if (Annotation* annotation = selected(); annotation && takesWidth(annotation->kind())) {
        return annotation->width();
    }
    return hasWidth(m_state) ? toolStyle(m_state).width : 0;
}

void LayerManager::wheelEvent(QWheelEvent* event)
{
    // Qt reports 120 for one notch of an ordinary wheel. The division drops the remainder: 240
    // gives 2 steps, -120 gives -1, and a small movement of 60 gives 0 and is passed on.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0 || !hasWidth(m_state) || cropTakesMouse()) {
        // The base class ignores the event, which lets it travel on to the parent widget.
        QWidget::wheelEvent(event);
        return;
    }
    const QList<qreal> all = widths();
    const qreal now = currentWidth();
    // The offered width nearest to the current one, then as many further as the wheel turned.
    int index = 0;
    for (int i = 1; i < all.size(); ++i) {
        // The strict comparison settles a tie in favour of the thinner width. From 6 the nearest
        // is 5 (index 2), so one notch up gives 8; from 10, as far from 8 as from 12, index 3
        // stays and one notch up gives 12.
        if (std::abs(all[i] - now) < std::abs(all[index] - now)) {
            index = i;
        }
    }
    // Turning past either end stays at the thinnest or thickest width.
    index = std::clamp(index + steps, 0, int(all.size()) - 1);
    setWidth(all[index]);
    // Comes after setWidth() because the readout shows currentWidth().
    showWidthReadout(event->position().toPoint());
    event->accept();
}

void LayerManager::showWidthReadout(const QPoint& pos)
{
    // Label and timer are made once and kept across pictures; as children of the canvas they are
    // freed with it.
    if (!m_widthReadout) {
        m_widthReadout = new QLabel(this);
        m_widthReadout->setObjectName(QStringLiteral("widthReadout"));
        // The label appears beside the pointer and must not catch the next press or wheel turn
        // meant for the canvas.
        m_widthReadout->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_widthReadout->setStyleSheet(QStringLiteral(
            "QLabel { background: rgba(32, 32, 36, 220); color: white; border-radius: 4px;"
            " padding: 3px 7px; }"));
        m_readoutTimer = new QTimer(this);
        m_readoutTimer->setSingleShot(true);
        m_readoutTimer->setInterval(900);
        connect(m_readoutTimer, &QTimer::timeout, m_widthReadout, &QWidget::hide);
    }
    //: The width readout beside the pointer while the mouse wheel changes a tool's width.
    m_widthReadout->setText(tr("%1 px").arg(currentWidth()));
    // The label must have the size of its new text before its width and height are used below.
    m_widthReadout->adjustSize();
    QPoint at = pos + QPoint(16, 16);
    // Keeps the label inside the right and bottom edges. On a canvas 1000 wide, with a label 50
    // wide and the pointer at 980, the offset gives 996 and the label is moved back to 950.
    at.setX(std::min(at.x(), width() - m_widthReadout->width()));
    at.setY(std::min(at.y(), height() - m_widthReadout->height()));
    m_widthReadout->move(at);
    m_widthReadout->show();
    // Puts the label above the canvas's other child widgets, such as those of the notes.
    m_widthReadout->raise();
    // Starting a running timer begins its interval again, so the label stays while the wheel keeps
    // turning and goes 900 ms after the last turn.
    m_readoutTimer->start();
}

// Takes things down in the same order as resetLayers(), for the same reasons. The tool styles in
// m_styles are kept for the next picture.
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
        // Cut off before the delete, so that nothing the operation emits while it goes can reach
        // the canvas.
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
    // Set before the signals are connected, so the starting rectangle, the whole canvas, causes
    // neither a repaint nor a step.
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
    // Must run before m_currentLayer changes, because it sends the release to the layer that is
    // current now.
    finishGesture();
    m_state = state;
    // Without a picture only the state is noted; no layer is chosen and no signal goes out.
    if (!m_cropOperation) {
        return;
    }
    // Done for every state, so that leaving the crop gives the mouse back to the tools; the Crop
    // case switches it on again.
    m_cropOperation->deactivate();
    if (state != Select && m_selectTool) {
        m_selectTool->select(nullptr);
    }
    switch (state) {
    case Pen:
        m_currentLayer = m_penLayer;
        break;
    case Text:
        m_currentLayer = m_textLayer;
        break;
    case Crop:
        // The current layer is left alone here: while the crop is active, cropTakesMouse() sends
        // the mouse past it.
        m_cropOperation->enable();
        m_cropOperation->activate();
        break;
    case CropCancel:
        setCursor(QCursor(Qt::ArrowCursor));
        m_cropOperation->cancel();
        break;
    case Line:
        m_currentLayer = m_linesLayer;
        break;
    case Shape:
        m_currentLayer = m_shapeLayer;
        break;
    case Select:
        m_currentLayer = m_selectTool;
        break;
    case Pixelate:
        m_currentLayer = m_pixelateLayer;
        break;
    case RedactBox:
        m_currentLayer = m_boxLayer;
        break;
    case StraightLine:
    case Ellipse:
    case FilledRectangle:
    case Marker:
        m_currentLayer = layerFor(state);
        break;
    }
    // Each tool its own pointer: a cross to draw, an I-beam for notes, the move arrows to select.
    if (state == Text) {
        setCursor(Qt::IBeamCursor);
    } else if (state == Select) {
        setCursor(Qt::SizeAllCursor);
    } else if (state != Crop) {
        setCursor(Qt::CrossCursor);
    }
    emit s_stateChanged(state);
    // No update() on top: the crop operation has just repainted the whole canvas at once, and
    // a second full pass would double the cost of a tool change on a large screen.
}

void LayerManager::undo()
{
    // A command reported by the ended drag is in the history before the step back is taken.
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
    // A drag begun with the right button runs on the select tool whatever the current tool is, so
    // both are asked. When the select tool is itself current it comes up twice, and isDrawing() is
    // asked afresh the second time.
    for (Layer* layer : {static_cast<Layer*>(m_selectTool), m_currentLayer}) {
        if (layer && layer->isDrawing()) {
            // Asked only now: where the pointer is costs a round trip to the display.
            const QPointF pos = mapFromGlobal(QCursor::pos());
            // A made-up left release at the pointer's present position. It goes straight to the
            // layer, not through mouseReleaseEvent(), so the selection check made there does not
            // run.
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
    if (!m_selectTool || !m_selectTool->removeSelected()) {
        return false;
    }
    // Emitted here because the mouse handlers, which otherwise notice a changed selection, take no
    // part in this.
    emit s_selectionChanged();
    return true;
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
    // Rounding up covers a last partial pixel, and the minimum keeps the result within the grab. A
    // canvas 1281 wide at ratio 1.5 needs 1921.5, rounded up to 1922; if the grab has 1921 pixels,
    // 1921 is used.
    m_resultPixmap = QPixmap(std::min(screen.width(), qCeil(width() * ratio)),
                             std::min(screen.height(), qCeil(height() * ratio)));
    // With the ratio set, painters on the pixmap work in canvas coordinates, as `whole` is.
    m_resultPixmap.setDevicePixelRatio(ratio);
    for (Layer* layer : std::as_const(m_layers)) {
        layer->prepareRender();
    }
    const QRect whole(0, 0, width(), height());
    // A new pixmap has undefined content, so the background has to go down first.
    m_backgroundLayer->paint(&m_resultPixmap, whole);
    {
        // The inner block ends this painter before the operations get the pixmap, since a paint
        // device can have only one active painter.
        QPainter painter(&m_resultPixmap);
        // The picture the editor shows, pixel for pixel, and a note still being typed in
        // painted in its place.
        m_annotations->paintWithLive(&painter, whole, m_backgroundLayer->pixmap());
    }
    // Applied last, so the crop acts on the annotations as well as on the screen.
    for (Operation* operation : std::as_const(m_operations)) {
        if (operation->isEnabled()) {
            operation->apply(&m_resultPixmap);
        }
    }
    return m_resultPixmap;
}

void LayerManager::sl_repainted(QRect rec)
{
    // repaint() draws at once instead of waiting for the event loop as update() would, so the
    // figure follows the pointer.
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
    // A move carries no button of its own and is asked for with NoButton, so m_rightDrag alone
    // decides whether it belongs to the select tool.
    return button == Qt::RightButton || m_rightDrag ? m_selectTool : m_currentLayer;
}

void LayerManager::mousePressEvent(QMouseEvent* event)
{
    // Kept only to compare addresses afterwards; it is not dereferenced, as the annotation may be
    // gone by then.
    const Annotation* before = selected();
    routePress(event);
    if (selected() != before) {
        emit s_selectionChanged();
    }
}

void LayerManager::mouseReleaseEvent(QMouseEvent* event)
{
    const Annotation* before = selected();
    routeRelease(event);
    if (selected() != before) {
        emit s_selectionChanged();
    }
}

void LayerManager::routePress(QMouseEvent* event)
{
    if (cropTakesMouse()) {
        m_cropOperation->mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        // A right press in the middle of a drawing drag is dropped, so that two gestures do not
        // run at once.
        if (m_currentLayer && m_currentLayer->isDrawing()) {
            return;
        }
        m_rightDrag = true;
    } else if (event->button() == Qt::LeftButton && m_currentLayer != m_selectTool &&
               m_selectTool) {
        // Starting to draw with the left button gives up the selection, so later style changes go
        // to the tool alone.
        m_selectTool->select(nullptr);
    }
    if (Layer* tool = toolFor(event->button())) {
        tool->mousePressEvent(event);
    }
}

void LayerManager::routeRelease(QMouseEvent* event)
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
    // With nothing selected, removeSelected() returns false and the key goes on to the current
    // tool.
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
    // The target is in canvas pixels and the source in the grab's own. At ratio 2 the area (10,
    // 20, 100, 50) is read from (20, 40, 200, 100) and, as the pixmap carries that ratio, covers
    // 100 by 50 on the canvas.
    painter.drawPixmap(QPointF(r.topLeft()), background,
                       QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    m_annotations->paint(&painter, r);
    // The select tool is left out here because its preview is painted last, above the crop's
    // dimming.
    if (m_currentLayer && m_currentLayer != m_selectTool) {
        m_currentLayer->paintPreview(&painter);
    }
    // The crop dims everything outside it, the annotations included.
    if (m_cropOperation && m_cropOperation->isEnabled()) {
        m_cropOperation->paint(&painter, r);
    }
    // Depends on the selection and not on the current tool, because the right button selects under
    // any tool.
    if (m_selectTool && m_selectTool->selected()) {
        m_selectTool->paintPreview(&painter);
    }
}
