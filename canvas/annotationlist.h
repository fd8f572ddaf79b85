// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPolygon>
#include <QRect>

class Annotation;
class PenStroke;
class QPainter;
class QWidget;

// The annotations of one picture in the order they were drawn, the first one lowest, and their
// picture: every annotation that is not live painted in that order into one transparent picture
// at the screen's resolution, kept up to date part by part. A change redraws only the part it
// touched, from the annotations that reach into it, so that its cost does not grow with the
// number of annotations elsewhere.
class AnnotationList : public QObject
{
    Q_OBJECT
public:
    // `ratio`: device pixels per canvas pixel of the picture.
    AnnotationList(QWidget* canvas, qreal ratio);
    // Frees every annotation made for this picture, on the list or not.
    ~AnnotationList() override;

    const QList<Annotation*>& items() const { return m_items; }
    // Takes an annotation into the picture's care: it lives as long as the list, on it or off
    // it, so that every step of the history can bring it back.
    void adopt(Annotation* annotation);

    // Puts an annotation on the list at `index` (-1: on top), or takes it off; both repaint
    // what it covers. take() returns where it was.
    void insert(Annotation* annotation, int index = -1);
    int take(Annotation* annotation);
    bool contains(Annotation* annotation) const { return m_items.contains(annotation); }
    // Gives an annotation new points and redraws where it was and where it is.
    void setPoints(Annotation* annotation, const QPolygon& points);
    // Gives an annotation another colour and width and redraws where it was and where it is.
    void restyle(Annotation* annotation, const QColor& colour, qreal width);
    // The newest stroke goes on to `point`; only its new segment is drawn. Returns the canvas
    // pixels it touched, which the caller repaints.
    QRect extendStroke(PenStroke* stroke, const QPoint& point);
    // The topmost annotation a press at `point` takes, or null.
    Annotation* itemAt(const QPoint& point) const;

    // Draws `area` of the picture again from the annotations; for an annotation whose look
    // changed (a note closed or opened).
    void refresh(const QRect& area);
    // Draws the part `rect` of the picture with `painter`, which works in canvas pixels.
    void paint(QPainter* painter, const QRect& rect) const;
    // Every annotation painted in order, live ones included, as for the final picture.
    void paintAll(QPainter* painter) const;
    // The picture (`rect` of it) with the live annotations in their places: where one lies,
    // `background` is painted again and every annotation that reaches there on top, in order.
    void paintWithLive(QPainter* painter, const QRect& rect, const QPixmap& background) const;
    bool hasLive() const;

signals:
    // These canvas pixels look different now.
    void changed(QRect area);

private:
    void ensurePicture();
    QRect canvasRect() const;

    QWidget* m_canvas;
    qreal m_ratio;
    QList<Annotation*> m_items;
    QList<Annotation*> m_owned;
    // Device pixels; null until the first annotation.
    QImage m_picture;
    // Outside this rectangle (canvas pixels) m_picture is known to be clear.
    QRect m_drawn;
};
