// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotation.h"
#include "annotationlist.h"
#include "backgroundlayer.h"
#include "layer.h"
#include "layermanager.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include <memory>

// A shown canvas over a known picture instead of the screen: white, or whatever a test paints.
// Mouse input goes through the application as a user's would, so that ignored events travel on
// to the parent widgets and a pressed canvas keeps the mouse.
class CanvasFixture
{
public:
    static constexpr QSize Size{800, 600};

    explicit CanvasFixture(const QImage& screen = whiteScreen())
        : canvas(new LayerManager)
        , picture(QPixmap::fromImage(screen))
    {
        canvas->setFixedSize(Size);
        canvas->show();
        // Until the window is exposed, repaints are dropped rather than painted.
        if (!QTest::qWaitForWindowExposed(canvas.get())) {
            qWarning("the canvas window was never exposed");
        }
        canvas->resetLayers(picture);
        canvas->setCropRect(QRect());
    }

    static QImage whiteScreen()
    {
        QImage image(Size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    static void mouse(QWidget* widget, QEvent::Type type, QPoint pos,
                      Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Qt::MouseButtons buttons = button;
        if (type == QEvent::MouseButtonRelease) {
            buttons = Qt::NoButton;
        }
        if (type == QEvent::MouseMove) {
            buttons = heldButtons;
            button = Qt::NoButton;
        }
        const QPointF global = widget->mapToGlobal(QPointF(pos));
        QMouseEvent event(type, QPointF(pos), global, button, buttons, modifiers);
        QApplication::sendEvent(widget, &event);
        if (type == QEvent::MouseButtonPress) {
            heldButtons |= button;
        } else if (type == QEvent::MouseButtonRelease) {
            heldButtons &= ~button;
        }
    }
    static void press(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(w, QEvent::MouseButtonPress, pos, button, modifiers);
    }
    static void move(QWidget* w, QPoint pos) { mouse(w, QEvent::MouseMove, pos); }
    static void release(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(w, QEvent::MouseButtonRelease, pos, button);
    }
    // Press at `from`, move to each of `through` and release at the last point.
    void drag(QPoint from, std::initializer_list<QPoint> through,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(canvas.get(), from, Qt::LeftButton, modifiers);
        QPoint last = from;
        for (const QPoint& p : through) {
            move(canvas.get(), p);
            last = p;
        }
        release(canvas.get(), last);
    }
    void drag(QPoint from, QPoint to) { drag(from, {to}); }

    QImage result() { return canvas->resultPixmap().toImage(); }
    // What the canvas shows on screen.
    QImage screen() { return canvas->grab().toImage(); }

    static bool isRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

    // The annotations of one kind on the picture, in drawing order.
    QList<Annotation*> items(Annotation::Kind kind) const
    {
        QList<Annotation*> found;
        for (Annotation* a : canvas->annotations()->items()) {
            if (a->kind() == kind) {
                found.append(a);
            }
        }
        return found;
    }
    QList<QPolygon> pointsOf(Annotation::Kind kind) const
    {
        QList<QPolygon> points;
        for (Annotation* a : items(kind)) {
            points.append(a->points());
        }
        return points;
    }
    // The two-point annotations of one kind (arrows, rectangles) as lines.
    QList<QLine> linesOf(Annotation::Kind kind) const
    {
        QList<QLine> lines;
        for (const QPolygon& p : pointsOf(kind)) {
            lines.append(QLine(p.point(0), p.point(1)));
        }
        return lines;
    }
    // The canvas's picture of its annotations, transparent where there are none.
    QImage annotationsPicture() const
    {
        QImage image(Size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        canvas->annotations()->paint(&painter, QRect(QPoint(0, 0), Size));
        return image;
    }
    int alphaAt(QPoint p) const { return annotationsPicture().pixelColor(p).alpha(); }

    std::unique_ptr<LayerManager> canvas;
    // The screen the canvas was given.
    QPixmap picture;
    static inline Qt::MouseButtons heldButtons = Qt::NoButton;
};
