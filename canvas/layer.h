#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QRect>

#include "operation.h"

class Command;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// One picture of the canvas stack (transparent where nothing is drawn) and the link to the
// layer above it. Painting the bottom layer paints the whole stack.
//
// Drawing layers allocate their canvas-size pixmap on first use, so a tool the user never
// picks costs no memory, and remember which part of it they have drawn on, so that composing
// the stack skips the transparent rest.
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

    void setFinalRender(bool finalRender) { m_finalRender = finalRender; }
    // Device pixels per canvas pixel of the layer's picture: the grabbed screen's, so that what
    // is drawn in canvas (logical) coordinates lands on the screen's own pixel grid.
    void setPixelRatio(qreal ratio) { m_pixelRatio = ratio; }
    qreal pixelRatio() const { return m_pixelRatio; }
    bool isDrawing() const { return m_drawing; }

signals:
    void s_repainted(QRect rect);
    void s_commandexecuted(Command* command);

protected:
    QRect canvasRect() const;
    // m_pixmap, about to be drawn on within `area`; made a transparent canvas-size picture
    // first if the layer has none yet.
    QPixmap& drawingPixmap(const QRect& area);
    // Drops the picture: the layer shows nothing until it draws again.
    void releasePixmap();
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
    bool m_drawing = false;
    bool m_showOperations = false;
    bool m_finalRender = false;
    qreal m_pixelRatio = 1.0;
};
