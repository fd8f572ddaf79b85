// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draglayer.h"

#include <QColor>

// The rectangle tool: red outlines; each line is a rectangle's diagonal, from the corner where
// the button went down to the one where it came up.
class ShapeLayer : public DragLayer
{
    Q_OBJECT
public:
    explicit ShapeLayer(QWidget* canvas);
    ~ShapeLayer() override;

    QString layerName() const override;
    bool hasWidth() const override { return true; }

    // The rectangle a diagonal stands for, whichever way it was dragged.
    static QRect shapeRect(const QLine& line);

    static QColor shapeColour() { return Qt::red; }
    static constexpr qreal ShapeWidth = 5.0;

protected:
    int margin() const override;
    void drawFigure(QPainter* painter, const QLine& line) const override;
    Annotation* createAnnotation(const QLine& line) const override;
};
