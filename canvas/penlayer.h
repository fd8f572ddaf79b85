// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layer.h"

#include <QColor>
#include <QPoint>

class PenStroke;

// The pen: freehand strokes, drawn while the left button is held. A click draws a dot of the
// pen's width. A stroke begun with Shift alone stays on the row or the column where it began.
class PenLayer : public Layer
{
    Q_OBJECT
public:
    explicit PenLayer(QWidget* canvas);
    ~PenLayer() override;

    QString layerName() const override;
    bool hasWidth() const override { return true; }
    bool draws() const override { return true; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // Repaints the square around the new point, and the whole segment when it reaches beyond.
    void repaintAround(QPoint pos, const QRect& segment);

    static QColor strokeColour() { return Qt::red; }
    static constexpr qreal StrokeWidth = 5.0;
    // Half the side of the square repainted around each new point.
    static constexpr int RepaintRadius = 100;

private:
    QPoint m_startPos;
    PenStroke* m_stroke = nullptr;
    // A stroke begun with Shift stays on its row or its column, whichever its first move took.
    enum class Band { None, Undecided, Row, Column };
    Band m_band = Band::None;
};
