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
    m_line.setP2(event->position().toPoint());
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

QRect DragLayer::reach(const QLine& line) const
{
    const QRect spanned = QRect(line.p1(), line.p2()).normalized();
    const int m = margin();
    return spanned.adjusted(-m, -m, m, m);
}
