// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPolygon>
#include <QRect>

class QPainter;

// One annotation on the picture: its kind, colour, width and geometry. The geometry is a list of
// points in canvas pixels whose meaning each kind gives (a stroke's path, an arrow's tail and
// head, a rectangle's diagonal, a note's top-left and bottom-right corners), so that moving,
// resizing and their undo work alike for every kind.
class Annotation
{
public:
    enum class Kind {
        Pen,
        Arrow,
        Rectangle,
        Note,
        Pixelate,
        Box,
        Line,
        Ellipse,
        FilledRectangle,
        Marker
    };

    virtual ~Annotation();

    Kind kind() const { return m_kind; }
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour) { m_colour = colour; }
    qreal width() const { return m_width; }
    void setWidth(qreal width) { m_width = width; }

    virtual QPolygon points() const { return m_points; }
    virtual void setPoints(const QPolygon& points) { m_points = points; }

    // Paints the annotation as it goes into the picture; `painter` works in canvas pixels.
    // With `area` (canvas pixels) only what touches that part needs painting: the pixels
    // there come out the same.
    virtual void paint(QPainter* painter, const QRect& area = QRect()) const = 0;
    // Every canvas pixel that paint() may touch lies in this rectangle.
    virtual QRect reach() const = 0;
    // Whether a press at `point` takes this annotation.
    virtual bool isHit(const QPoint& point) const = 0;
    // While this is true the annotation shows itself (a note being typed in) and is left out
    // of the canvas's picture of the annotations.
    virtual bool isLive() const { return false; }
    // Told when the annotation goes onto the picture's list or leaves it.
    virtual void setListed(bool listed) { Q_UNUSED(listed) }

    // The points the user can drag to reshape the annotation, in canvas pixels: by default the
    // corners of the box around its points.
    virtual QPolygon handles() const;
    // The points after handle `handle` of an annotation with the points `start` went to `pos`.
    virtual QPolygon reshaped(const QPolygon& start, int handle, const QPoint& pos) const;

    // The distance from `point` to the segment from `a` to `b`.
    static qreal distance(const QPointF& point, const QPointF& a, const QPointF& b);
    // How far from its line a press still takes a thin annotation.
    static constexpr qreal HitTolerance = 6;

protected:
    Annotation(Kind kind, const QColor& colour, qreal width, const QPolygon& points);

    // In place, so that a stroke that grows by a point at every mouse move never copies the
    // points it has.
    void appendPoint(const QPoint& point) { m_points.append(point); }

    // The box's corners: top-left, top-right, bottom-right, bottom-left.
    static QPolygon corners(const QRect& box);
    // `points` mapped from the box `from` onto the box `to`.
    static QPolygon mapped(const QPolygon& points, const QRect& from, const QRect& to);
    // The box whose corner `handle` (as corners() numbers them) went to `pos`, the opposite one
    // staying.
    static QRect boxWithCornerAt(const QRect& box, int handle, const QPoint& pos);

private:
    Kind m_kind;
    QColor m_colour;
    qreal m_width;
    QPolygon m_points;
};
