// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandcrop.h"
#include "operation.h"

class Command;

// Lets the user choose the part of the picture to keep: outside the rectangle the picture (the
// annotations included) is dimmed on screen, and the result is cut down to the inside of its
// one-pixel border. The border shows while the crop is in force; in crop mode eight handles
// (corners and sides) resize it. Making, moving, resizing and cancelling it are steps.
class CropOperation : public Operation
{
    Q_OBJECT
    Q_PROPERTY(QRect rect READ rect)
public:
    // The handles, clockwise from the top-left corner.
    enum Handle { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, NoHandle };

    explicit CropOperation(QWidget* canvas);
    ~CropOperation() override;

    QRect rect() const { return m_rect; }
    // A rectangle given by the editor (none, or the window in front): where undo goes back to.
    void setRect(const QRect& rect);

    void apply(QPixmap* picture) override;
    void paint(QPainter* painter, const QRect& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void activate() override;
    void deactivate() override;

    // Ends a drag in progress as its release would.
    void finishGesture();
    // Drops the crop, as one step when there was one in force.
    void cancel();
    // Puts the crop back as a step had it.
    void restore(const CommandCrop::Crop& crop);
    CommandCrop::Crop current() const { return {m_rect, isEnabled()}; }

    // The handle whose 20 by 20 square around its pixel holds `point`; the bottom-right one
    // first.
    static Handle handleAt(const QRect& rect, const QPoint& point);
    static QPoint handlePoint(const QRect& rect, Handle handle);
    // The 20 by 20 square around the rectangle's bottom-right corner pixel.
    static bool isOnGrip(const QRect& rect, const QPoint& point);
    static constexpr int MinimumSize = 15;
    // How much the outside is dimmed: black at this opacity.
    static constexpr qreal ShadeOpacity = 0.55;
    // Whether `rect` is a crop the user can have chosen: smaller than a drag can make it, or
    // null, it counts as no rectangle and the next press starts a new one.
    static bool isChosen(const QRect& rect);

signals:
    void s_commandexecuted(Command* command);

private:
    enum Mode { None = 0, Moving = 1, Resizing = 2 };

    QRect keptOnCanvas(const QRect& rect) const;
    QRect resized(const QPoint& pos) const;
    // By value: `before` is often m_committed itself, which the step changes.
    void record(CommandCrop::Crop before);
    static Qt::CursorShape cursorFor(Handle handle);

    QRect m_rect;
    QRect m_startRect;
    int m_mode = None;
    Handle m_handle = NoHandle;
    // The crop as the last step (or the editor) left it: what a new step goes back to.
    CommandCrop::Crop m_committed;
};
