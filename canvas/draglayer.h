#pragma once

#include "layer.h"

#include <QLine>
#include <QList>

class QPainter;

// A layer of red figures that are each dragged open from one point (point 1 of the line, where
// the button went down) to another (point 2, where it came up): the arrows and the rectangles.
// While the drag goes on, the figure being dragged is painted aliased above the layers over
// this one; once finished it is drawn antialiased into the layer's own picture.
class DragLayer : public Layer
{
    Q_OBJECT
    Q_PROPERTY(QList<QLine>* lines READ lines)
public:
    ~DragLayer() override;

    // Every figure, oldest first; while a drag goes on, the last one is being dragged.
    QList<QLine>* lines() const { return m_lines; }

    void paint(QPixmap* target, QRect rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // Used by the layer's command for redo and undo.
    void appendLine(const QLine& line);
    void removeLastLine();

protected:
    // `margin` is how far the figure may reach beyond the rectangle spanned by its line.
    DragLayer(QWidget* canvas, int margin);

    virtual void drawFigure(QPainter* painter, const QLine& line) const = 0;
    virtual Command* createCommand(const QLine& line) = 0;

    // The figure, antialiased, into the layer's picture.
    void drawFinished(const QLine& line);
    // Draws every figure again, after an undo or redo.
    void redrawAll();
    QRect reach(const QLine& line) const;

private:
    QList<QLine>* m_lines;
    int m_margin;
    // The pointer has moved since the press: a click without a move draws nothing.
    bool m_moved = false;
};
