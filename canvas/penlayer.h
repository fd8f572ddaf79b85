#pragma once

#include "layer.h"

#include <QHash>
#include <QList>
#include <QPen>
#include <QPoint>

// Freehand red strokes, drawn straight into the layer's picture while the left button is held.
// A stroke begun with Shift alone stays on the row where it began.
//
// Undo and redo cost what the stroke itself costs, however many were drawn before: each stroke
// keeps the parts of the picture it drew over, and undo puts them back. Within a bound on the
// memory this takes, older strokes give theirs up and are undone by drawing the rest again.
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

    // Draws the segment from the last point to `pos`; returns the part of the picture it
    // touched.
    QRect drawSegment(QPoint pos);
    // Draws every stroke again from its points.
    void redrawSegments();
    // Repaints the square around the new point, and the whole segment when it reaches beyond.
    void repaintAround(QPoint pos, const QRect& segment);

    // For the stroke's command: take the newest stroke off, or put one back as it was drawn.
    void undoStroke();
    void redoStroke(const QList<QPoint>& points, bool horizontal);

    static QPen strokePen();
    // Half the side of the square repainted around each new point.
    static constexpr int RepaintRadius = 100;
    // The most memory the kept parts of the picture may take together, for every pen layer;
    // tests make it small.
    static void setUndoMemory(qint64 bytes) { s_undoMemory = bytes; }
    static constexpr qint64 DefaultUndoMemory = 64 << 20;

private:
    // What one stroke drew over, in squares of the canvas: the square's former picture, or a
    // null one where it was clear.
    struct Covered
    {
        QHash<int, QPixmap> tiles;
        qint64 bytes = 0;
        bool kept = true;
    };
    static constexpr int Tile = 32;

    // Draws a stroke's segments after its first point, as the mouse drew them.
    void replay(const QList<QPoint>& points, bool horizontal);
    void keepCovered(const QRect& area);
    void putBack(const Covered& covered);
    void limitUndoMemory();
    QRect tileRect(int key) const;
    static bool isClear(const QPixmap& part);

    static inline qint64 s_undoMemory = DefaultUndoMemory;

    QPoint m_startPos;
    QPoint m_lastPos;
    QList<QList<QPoint>>* m_segments;
    // One for each stroke of m_segments.
    QList<bool> m_bands;
    QList<Covered> m_covered;
    qint64 m_coveredBytes = 0;
    // The newest stroke is being drawn and records what it draws over.
    bool m_recording = false;
    bool m_horizontal = false;
};
