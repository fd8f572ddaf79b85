#pragma once

#include "draglayer.h"

#include <QPen>
#include <QPolygon>

// Straight red arrows from the tail (point 1) to the head (point 2).
class LinesLayer : public DragLayer
{
    Q_OBJECT
public:
    explicit LinesLayer(QWidget* canvas);
    ~LinesLayer() override;

    QString layerName() const override;

    void drawLine(const QLine& line);
    void redrawLines();
    static void drawArrowHead(QPainter* painter, const QLine& line);
    // The arrowhead's tip and its two base corners, in this order.
    static QPolygon arrowHead(const QLine& line);
    static QPen arrowPen();

protected:
    void drawFigure(QPainter* painter, const QLine& line) const override;
    Command* createCommand(const QLine& line) override;
};
