// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layer.h"

#include <QPolygon>

class Annotation;

// The select tool: a press on an annotation selects it (its handles show on the canvas, never in
// the picture), a drag moves it, a drag on a handle reshapes it, Delete removes it; a press on
// nothing clears the selection. Each move, reshape and removal is one step.
class SelectTool : public Layer
{
    Q_OBJECT
public:
    explicit SelectTool(QWidget* canvas);
    ~SelectTool() override;

    QString layerName() const override;

    Annotation* selected() const { return m_selected; }
    void select(Annotation* annotation);
    // Removes the selected annotation as one step; returns whether there was one.
    bool removeSelected();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The handles of the selected annotation.
    void paintPreview(QPainter* painter) const override;

    // The handle of `annotation` at `point`, or -1.
    static int handleAt(const Annotation* annotation, const QPoint& point);

public slots:
    // The annotations changed there: the selection follows its annotation, or goes with it.
    void sl_annotationsChanged();

private:
    QRect handleArea() const;
    void repaintHandles();

    Annotation* m_selected = nullptr;
    QRect m_shownHandles;
    QPoint m_pressPos;
    QPolygon m_startPoints;
    int m_handle = -1;
    bool m_moved = false;
    Qt::MouseButton m_button = Qt::NoButton;
};
