// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMouseEvent;
class QPainter;
class QPixmap;
class QWidget;

// An operation on the whole picture. Enabled: it counts (its overlay is shown and it is applied
// to the result). Active: its mode is on and it takes the canvas's mouse.
class Operation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive)
    Q_PROPERTY(bool enabled READ isEnabled)
public:
    explicit Operation(QWidget* canvas);
    ~Operation() override;

    virtual void apply(QPixmap* picture) = 0;
    // Paints over the part `rect` of what the canvas shows; `painter` works in canvas
    // coordinates.
    virtual void paint(QPainter* painter, const QRect& rect) = 0;
    virtual void mousePressEvent(QMouseEvent* event) = 0;
    virtual void mouseReleaseEvent(QMouseEvent* event) = 0;
    virtual void mouseMoveEvent(QMouseEvent* event) = 0;
    virtual void activate();
    virtual void deactivate();

    bool isActive() const { return m_active; }
    bool isEnabled() const { return m_enabled; }
    void enable();
    void disable();

signals:
    void s_repainted(QRect rect);

protected:
    QRect canvasRect() const;

    QWidget* m_canvas;
    bool m_dragging = false;
    QPoint m_lastPos;
    QPoint m_pressPos;
    QSize m_startSize{-1, -1};

private:
    bool m_active = false;
    bool m_enabled = false;
};
