// SPDX-License-Identifier: GPL-3.0-or-later
#include "draglayer.h"

#include "annotation.h"
#include "annotationlist.h"
#include "commandaddannotation.h"

#include <QMouseEvent>
#include <QPainter>

DragLayer::DragLayer(QWidget* canvas)
    : Layer(canvas)
{}

DragLayer::~DragLayer() = default;

void DragLayer::paintPreview(QPainter* painter) const
{
    if (!m_drawing || !m_moved) {
        return;
    }
    // Straight into the exposed part: no canvas-size preview picture has to be cleared and
    // redrawn on every move.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    drawFigure(painter, m_line);
    painter->restore();
}

void DragLayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_annotations) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    m_line = QLine(pos, pos);
    m_drawing = true;
    m_moved = false;
}

void DragLayer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drawing) {
        return;
    }
    const QRect old = reach(m_line);
    const QPoint pos = event->position().toPoint();
    m_line.setP2(snaps() && (event->modifiers() & Qt::ShiftModifier) ? snapped(m_line.p1(), pos)
                                                                     : pos);
    m_moved = true;
    emit s_repainted(old.united(reach(m_line)));
}

void DragLayer::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_drawing) {
        return;
    }
    m_drawing = false;
    if (!m_moved) {
        return;
    }
    Annotation* annotation = createAnnotation(m_line);
    // Drawn antialiased on top of the others; its repaint also takes the aliased figure away.
    m_annotations->insert(annotation);
    emit s_commandexecuted(new CommandAddAnnotation(m_annotations, annotation));
}

QPoint DragLayer::snapped(const QPoint& from, const QPoint& to)
{
    const QPoint d = to - from;
    const int ax = std::abs(d.x());
    const int ay = std::abs(d.y());
    // tan(22.5 degrees), the border between a straight and a diagonal direction.
    constexpr double border = 0.41421356;
    if (ay <= ax * border) {
        return QPoint(to.x(), from.y());
    }
    if (ax <= ay * border) {
        return QPoint(from.x(), to.y());
    }
    const int side = (ax + ay) / 2;
    return from + QPoint(d.x() < 0 ? -side : side, d.y() < 0 ? -side : side);
}

QRect DragLayer::reach(const QLine& line) const
{
    const QRect spanned = QRect(line.p1(), line.p2()).normalized();
    const int m = margin();
    return spanned.adjusted(-m, -m, m, m);
}
