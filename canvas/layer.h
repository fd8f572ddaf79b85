// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QRect>

#include "operation.h"

class AnnotationList;
class Command;
class QKeyEvent;
class QPainter;
class QMouseEvent;
class QWidget;

// One layer of the canvas: the background layer holds the captured screen; each drawing layer
// is the tool for its kind of annotation. A drawing layer turns the mouse into annotations on
// the canvas's one list (so that they lie in the order they were drawn, whatever their kind)
// and reports each finished one as a command; it has no picture of its own.
class Layer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(Layer* innerLayer READ innerLayer WRITE setInnerLayer)
    Q_PROPERTY(QList<Operation*>* operations READ operations)
public:
    explicit Layer(QWidget* canvas);
    ~Layer() override;

    virtual QPixmap pixmap() const;
    virtual void setPixmap(const QPixmap& pixmap);
    virtual Layer* innerLayer() const;
    virtual void setInnerLayer(Layer* layer);
    // The operations painted over this layer; the list belongs to the layer, the operations
    // in it to the canvas.
    virtual QList<Operation*>* operations() const;
    virtual QString layerName() const;
    // `target` has the size of `rect`, which is in canvas coordinates.
    virtual void paint(QPixmap* target, QRect rect);
    virtual void clearPixmap();
    virtual void mousePressEvent(QMouseEvent* event);
    virtual void mouseReleaseEvent(QMouseEvent* event);
    virtual void mouseMoveEvent(QMouseEvent* event);
    virtual void keyPressEvent(QKeyEvent* event);
    virtual void keyReleaseEvent(QKeyEvent* event);
    // Called on every layer just before the stack is flattened into the final picture.
    virtual void prepareRender();
    // What the tool shows while the mouse is at work (the figure being dragged open), painted
    // above the annotations; `painter` works in canvas pixels.
    virtual void paintPreview(QPainter* painter) const;

    // The list the layer's annotations go on; set by the canvas with every new picture.
    void setAnnotations(AnnotationList* annotations) { m_annotations = annotations; }

    // Device pixels per canvas pixel of the layer's picture: the grabbed screen's, so that what
    // is drawn in canvas (logical) coordinates lands on the screen's own pixel grid.
    void setPixelRatio(qreal ratio) { m_pixelRatio = ratio; }
    qreal pixelRatio() const { return m_pixelRatio; }
    bool isDrawing() const { return m_drawing; }

    // The colour and width the tool draws its next annotation with; a tool without a width
    // (the note, the redaction) says so, and its width stays unused.
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour) { m_colour = colour; }
    qreal width() const { return m_width; }
    void setWidth(qreal width) { m_width = width; }
    virtual bool hasWidth() const { return false; }
    // Whether the tool draws annotations at all (the select tool does not).
    virtual bool draws() const { return false; }

signals:
    void s_repainted(QRect rect);
    void s_commandexecuted(Command* command);

protected:
    QRect canvasRect() const;
    // Paints the part `rect` of `source` over the whole of `target`, leaving out what lies
    // outside `drawn`. Both rectangles are in canvas pixels, whatever the pictures' ratios.
    static void paintPart(QPixmap* target, const QPixmap& source, const QRect& rect,
                          const QRect& drawn);

    QPixmap m_pixmap;
    // Outside this rectangle m_pixmap is known to be transparent.
    QRect m_drawnRect;
    Layer* m_innerLayer = nullptr;
    QList<Operation*>* m_operations;
    QWidget* m_canvas;
    AnnotationList* m_annotations = nullptr;
    bool m_drawing = false;
    qreal m_pixelRatio = 1.0;
    QColor m_colour;
    qreal m_width = 0;
};
