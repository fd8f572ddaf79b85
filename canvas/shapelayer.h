#pragma once

#include "draglayer.h"

#include <QPen>

// Red rectangle outlines; each line is a rectangle's diagonal, from the corner where the button
// went down to the one where it came up.
class ShapeLayer : public DragLayer
{
    Q_OBJECT
public:
    explicit ShapeLayer(QWidget* canvas);
    ~ShapeLayer() override;

    QString layerName() const override;

    void drawShape(const QLine& line);
    void redrawShapes();
    // The rectangle a diagonal stands for, whichever way it was dragged.
    static QRect shapeRect(const QLine& line);
    static QPen shapePen();

protected:
    void drawFigure(QPainter* painter, const QLine& line) const override;
    Command* createCommand(const QLine& line) override;
};
