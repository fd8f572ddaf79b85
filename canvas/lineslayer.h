// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draglayer.h"

#include <QColor>
#include <QPolygon>

#include <algorithm>

// The arrow tool: straight red arrows from the tail (point 1) to the head (point 2).
class LinesLayer : public DragLayer
{
    Q_OBJECT
public:
    explicit LinesLayer(QWidget* canvas);
    ~LinesLayer() override;

    QString layerName() const override;
    bool hasWidth() const override { return true; }

    static void drawArrowHead(QPainter* painter, const QLine& line, const QColor& colour,
                              qreal width = ArrowWidth);
    // The arrowhead's tip and its two base corners, in this order, for an arrow of `width`:
    // the head of the default width, grown with wider arrows so that it still shows.
    static QPolygon arrowHead(const QLine& line, qreal width = ArrowWidth);
    static qreal headScale(qreal width) { return std::max(1.0, width / ArrowWidth); }

    static QColor arrowColour() { return Qt::red; }
    static constexpr qreal ArrowWidth = 5.0;

protected:
    int margin() const override;
    bool snaps() const override { return true; }
    void drawFigure(QPainter* painter, const QLine& line) const override;
    Annotation* createAnnotation(const QLine& line) const override;
};
