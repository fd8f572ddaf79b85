// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layer.h"

#include <QLine>

class Annotation;
class QPainter;

// The tool for figures that are each dragged open from one point (point 1 of the line, where
// the button went down) to another (point 2, where it came up): the arrows and the rectangles.
// While the drag goes on, the figure is painted aliased above the annotations; once finished it
// becomes an annotation on top of the others.
class DragLayer : public Layer
{
    Q_OBJECT
public:
    ~DragLayer() override;

    void paintPreview(QPainter* painter) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool draws() const override { return true; }

protected:
    explicit DragLayer(QWidget* canvas);

    // How far the figure at the tool's width may reach beyond the rectangle spanned by its line.
    virtual int margin() const = 0;

    virtual void drawFigure(QPainter* painter, const QLine& line) const = 0;
    virtual Annotation* createAnnotation(const QLine& line) const = 0;

    QRect reach(const QLine& line) const;
    // Whether Shift keeps the figure to the nearest of 0, 45 and 90 degrees.
    virtual bool snaps() const { return false; }
    // `to` moved so that the line from `from` lies at 0, 45 or 90 degrees, whichever is nearest.
    static QPoint snapped(const QPoint& from, const QPoint& to);

private:
    QLine m_line;
    // The pointer has moved since the press: a click without a move draws nothing.
    bool m_moved = false;
};
