// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotationlist.h"

#include "annotation.h"
#include "penstroke.h"
#include "pixelgrid.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>

namespace {
// A painter on the picture that draws in canvas pixels, as every annotation is drawn, whether
// it is drawn whole or a part of the picture is drawn again.
void prepare(QPainter* painter, qreal ratio)
{
    // At a ratio of 1.5 the canvas point (10, 10) lands on the picture's pixel (15, 15).
    painter->scale(ratio, ratio);
    painter->setRenderHint(QPainter::Antialiasing);
}
} // namespace

AnnotationList::AnnotationList(QWidget* canvas, qreal ratio)
    : m_canvas(canvas)
    , m_ratio(ratio)
{}

AnnotationList::~AnnotationList()
{
    // The list holds the same pointers as m_owned, so it is emptied before they are freed, and
    // m_owned is emptied before the first delete.
    m_items.clear();
    qDeleteAll(std::exchange(m_owned, {}));
}

QRect AnnotationList::canvasRect() const
{
    return QRect(0, 0, m_canvas->width(), m_canvas->height());
}

void AnnotationList::adopt(Annotation* annotation)
{
    // A redo inserts the same annotation again; held twice, it would be deleted twice.
    if (!m_owned.contains(annotation)) {
        m_owned.append(annotation);
    }
}

void AnnotationList::ensurePicture()
{
    if (!m_picture.isNull()) {
        return;
    }
    // Rounded up, so that a fraction of a pixel at the edge has room: 101 canvas pixels at 1.25
    // make 126.25, hence 127.
    m_picture = QImage(qCeil(m_canvas->width() * m_ratio), qCeil(m_canvas->height() * m_ratio),
                       QImage::Format_ARGB32_Premultiplied);
    m_picture.fill(Qt::transparent);
}

void AnnotationList::insert(Annotation* annotation, int index)
{
    adopt(annotation);
    // An index of -1, or one past the end of a list that has since become shorter, means on top.
    if (index < 0 || index > m_items.size()) {
        index = m_items.size();
    }
    m_items.insert(index, annotation);
    annotation->setListed(true);
    refresh(annotation->reach());
}

int AnnotationList::take(Annotation* annotation)
{
    const int index = m_items.indexOf(annotation);
    if (index >= 0) {
        m_items.removeAt(index);
        annotation->setListed(false);
        // Only after the removal, so that the part is painted from the remaining annotations
        // alone.
        refresh(annotation->reach());
    }
    return index;
}

void AnnotationList::setPoints(Annotation* annotation, const QPolygon& points)
{
    // Read before the points change, since the old place must be cleared too and cannot be found
    // afterwards.
    const QRect before = annotation->reach();
    annotation->setPoints(points);
    // One that is off the list still takes the new points, but nothing visible changes.
    if (m_items.contains(annotation)) {
        refresh(before.united(annotation->reach()));
    }
}

void AnnotationList::restyle(Annotation* annotation, const QColor& colour, qreal width)
{
    const QRect before = annotation->reach();
    annotation->setColour(colour);
    annotation->setWidth(width);
    if (m_items.contains(annotation)) {
        refresh(before.united(annotation->reach()));
    }
}

// Paints straight over the picture without clearing or going through refresh(), so the order stays
// right only while the stroke is topmost. changed() is not emitted.
QRect AnnotationList::extendStroke(PenStroke* stroke, const QPoint& point)
{
    stroke->append(point);
    const int index = stroke->points().size() - 1;
    const QRect area = stroke->segmentReach(index);
    ensurePicture();
    QPainter painter(&m_picture);
    prepare(&painter, m_ratio);
    painter.setPen(stroke->pen());
    stroke->paintSegment(&painter, index);
    // Without this, paint() would skip the new segment as lying in a clear part.
    m_drawn |= area;
    return area;
}

Annotation* AnnotationList::itemAt(const QPoint& point) const
{
    // From the end, because the last annotation lies on top.
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        if ((*it)->isHit(point)) {
            return *it;
        }
    }
    return nullptr;
}

void AnnotationList::refresh(const QRect& area)
{
    const QRect part = area.intersected(canvasRect());
    if (part.isEmpty()) {
        return;
    }
    // An existing picture is redrawn even for an empty list, or the last annotation taken off
    // would stay visible. With neither, there is nothing to clear, but changed() is still emitted.
    if (!m_picture.isNull() || !m_items.isEmpty()) {
        ensurePicture();
        const QRect device = PixelGrid::devicePixels(part, m_ratio).intersected(m_picture.rect());
        QPainter painter(&m_picture);
        // Source replaces the pixels; under SourceOver a transparent fill would leave the old
        // ones.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(device, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Clipped in device pixels, so that the pixels drawn again are exactly those cleared.
        painter.setClipRect(device);
        prepare(&painter, m_ratio);
        for (const Annotation* annotation : std::as_const(m_items)) {
            if (!annotation->isLive() && annotation->reach().intersects(part)) {
                annotation->paint(&painter, part);
                // Only ever grows: clearing a part does not shrink it, so it may cover clear
                // pixels but misses no painted ones.
                m_drawn |= annotation->reach().intersected(part);
            }
        }
    }
    emit changed(part);
}

void AnnotationList::paint(QPainter* painter, const QRect& rect) const
{
    if (m_picture.isNull()) {
        return;
    }
    const QRect part = rect.intersected(m_drawn);
    if (part.isEmpty()) {
        return;
    }
    const QRect device = PixelGrid::devicePixels(part, m_ratio).intersected(m_picture.rect());
    if (device.isEmpty()) {
        return;
    }
    // In device pixels, so that the picture's pixels land 1:1 on the target's and the
    // toolkit takes its unscaled path.
    painter->save();
    painter->scale(1 / m_ratio, 1 / m_ratio);
    painter->drawImage(device.topLeft(), m_picture, device);
    painter->restore();
}

void AnnotationList::paintAll(QPainter* painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    // Painted from the annotations rather than from m_picture, which lacks the live ones.
    for (const Annotation* annotation : std::as_const(m_items)) {
        annotation->paint(painter);
    }
}

void AnnotationList::paintWithLive(QPainter* painter, const QRect& rect,
                                   const QPixmap& background) const
{
    paint(painter, rect);
    painter->setRenderHint(QPainter::Antialiasing);
    for (const Annotation* live : std::as_const(m_items)) {
        if (!live->isLive()) {
            continue;
        }
        const QRect area = live->reach().intersected(rect);
        if (area.isEmpty()) {
            continue;
        }
        painter->save();
        // Outside this area the background is not renewed, and annotations painted there would lie
        // over their own image a second time, thickening soft edges.
        painter->setClipRect(area);
        // Only that part of the screen, in its own pixels.
        const qreal ratio = background.devicePixelRatio();
        const QRect device = PixelGrid::devicePixels(area, ratio).intersected(background.rect());
        painter->save();
        painter->scale(1 / ratio, 1 / ratio);
        painter->drawPixmap(device.topLeft(), background, device);
        painter->restore();
        // All that reach here, live or not: with a live one between two others, the picture holds
        // only the lowest and the highest, and the live one must come between them.
        for (const Annotation* annotation : std::as_const(m_items)) {
            if (annotation->reach().intersects(area)) {
                annotation->paint(painter, area);
            }
        }
        painter->restore();
    }
}

bool AnnotationList::hasLive() const
{
    return std::any_of(m_items.cbegin(), m_items.cend(),
                       [](const Annotation* a) { return a->isLive(); });
}
