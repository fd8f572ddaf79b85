#pragma once

#include "operation.h"

#include <QImage>

// Lets the user choose the part of the picture to keep: outside the rectangle the picture is
// shaded on screen, and the result is cut down to the inside of its one-pixel border.
class CropOperation : public Operation
{
    Q_OBJECT
    Q_PROPERTY(QRect rect READ rect)
public:
    explicit CropOperation(QWidget* canvas);
    ~CropOperation() override;

    QRect rect() const { return m_rect; }
    void setRect(const QRect& rect);

    void apply(QPixmap* picture) override;
    void paint(QPixmap* target, QRect rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void activate() override;
    void deactivate() override;

    // The 20 by 20 square around the rectangle's bottom-right corner pixel.
    static bool isOnGrip(const QRect& rect, const QPoint& point);
    static constexpr int MinimumSize = 15;
    // Whether `rect` is a crop the user can have chosen: smaller than a drag can make it, or
    // null, it counts as no rectangle and the next press starts a new one.
    static bool isChosen(const QRect& rect);

private:
    enum Mode { None = 0, Moving = 1, Resizing = 2 };

    static QImage loadHandle();
    QRect keptOnCanvas(const QRect& rect) const;

    QRect m_rect;
    int m_mode = None;
    QImage m_handle;
};
