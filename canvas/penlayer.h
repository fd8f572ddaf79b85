#pragma once

#include "layer.h"

#include <QList>
#include <QPen>
#include <QPoint>

// Freehand red strokes, drawn straight into the layer's picture while the left button is held.
// A stroke begun with Shift alone stays on the row where it began.
class PenLayer : public Layer
{
    Q_OBJECT
    Q_PROPERTY(QList<QList<QPoint>>* segments READ segments)
public:
    explicit PenLayer(QWidget* canvas);
    ~PenLayer() override;

    QString layerName() const override;
    QList<QList<QPoint>>* segments() const { return m_segments; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    void drawSegment(QPoint pos);
    // Draws every stroke again from its points, after an undo or redo.
    void redrawSegments();
    void repaintAround(QPoint pos);

    static QPen strokePen();
    // Half the side of the square repainted around each new point.
    static constexpr int RepaintRadius = 100;

private:
    QPoint m_startPos;
    QPoint m_lastPos;
    QList<QList<QPoint>>* m_segments;
    bool m_horizontal = false;
};
