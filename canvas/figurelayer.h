// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotation.h"
#include "draglayer.h"

// The tool for the line, the ellipse and the filled rectangle, each dragged open from one point
// to another; a line dragged with Shift keeps to the nearest of 0, 45 and 90 degrees.
class FigureLayer : public DragLayer
{
    Q_OBJECT
public:
    FigureLayer(QWidget* canvas, Annotation::Kind kind, const QColor& colour, qreal width);
    ~FigureLayer() override;

    QString layerName() const override;
    bool hasWidth() const override { return m_kind != Annotation::Kind::FilledRectangle; }

protected:
    int margin() const override;
    void drawFigure(QPainter* painter, const QLine& line) const override;
    Annotation* createAnnotation(const QLine& line) const override;
    bool snaps() const override { return m_kind == Annotation::Kind::Line; }

private:
    Annotation::Kind m_kind;
};
