// SPDX-License-Identifier: GPL-3.0-or-later
#include "selecttool.h"

#include "annotation.h"
#include "annotationlist.h"
#include "commandremoveannotation.h"
#include "commandreshape.h"
#include "handles.h"

#include <QMouseEvent>
#include <QPainter>

// Holds one selected annotation and turns a press, drag and release on it into a move or a
// reshape. The press stores the start points and the handle, each mouse move writes new points
// straight into the annotation list, and the release emits one command with the start and end
// points. m_drawing is true from press to release and keeps a second press or a removal from
// cutting in. m_shownHandles remembers where the handles were last shown, so that the old place is
// repainted too.
SelectTool::SelectTool(QWidget* canvas)
    : Layer(canvas)
{}

SelectTool::~SelectTool() = default;

QString SelectTool::layerName() const
{
    return QStringLiteral("SelectTool");
}

void SelectTool::select(Annotation* annotation)
{
    m_selected = annotation;
    repaintHandles();
}

bool SelectTool::removeSelected()
{
    if (!m_selected || !m_annotations || m_drawing) {
        return false;
    }
    // The selection is cleared before the signal goes out, so nothing that runs in response still
    // finds the removed annotation selected.
    Annotation* doomed = std::exchange(m_selected, nullptr);
    emit s_commandexecuted(new CommandRemoveAnnotation(m_annotations, doomed));
    repaintHandles();
    return true;
}

int SelectTool::handleAt(const Annotation* annotation, const QPoint& point)
{
    if (!annotation) {
        return -1;
    }
    const QPolygon handles = annotation->handles();
    // The last one drawn lies on top.
    for (int i = handles.size() - 1; i >= 0; --i) {
        const QPoint d = point - handles.point(i);
        if (std::abs(d.x()) <= Handles::Size / 2 + 2 && std::abs(d.y()) <= Handles::Size / 2 + 2) {
            return i;
        }
    }
    return -1;
}

void SelectTool::paintPreview(QPainter* painter) const
{
    if (!m_selected) {
        return;
    }
    const QPolygon handles = m_selected->handles();
    for (const QPoint& handle : handles) {
        Handles::paint(painter, handle);
    }
}

QRect SelectTool::handleArea() const
{
    if (!m_selected) {
        return QRect();
    }
    const int m = Handles::Size;
    return m_selected->handles().boundingRect().adjusted(-m, -m, m, m);
}

void SelectTool::repaintHandles()
{
    const QRect now = handleArea();
    // Covers the old and the new place, since handles left at the old one have to be wiped.
    const QRect both = m_shownHandles.united(now);
    m_shownHandles = now;
    if (!both.isEmpty()) {
        emit s_repainted(both);
    }
}

void SelectTool::sl_annotationsChanged()
{
    if (m_selected && m_annotations && !m_annotations->contains(m_selected)) {
        m_selected = nullptr;
        // Ends the drag as well, so later move and release events do nothing for an annotation
        // that is gone.
        m_drawing = false;
    }
    if (handleArea() != m_shownHandles) {
        repaintHandles();
    }
}

void SelectTool::mousePressEvent(QMouseEvent* event)
{
    if ((event->button() != Qt::LeftButton && event->button() != Qt::RightButton) ||
        !m_annotations || m_drawing) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    // Handles are tried before annotations, so a handle wins over another annotation lying under
    // it. Without a selection this gives -1.
    m_handle = handleAt(m_selected, pos);
    if (m_handle < 0) {
        select(m_annotations->itemAt(pos));
    }
    if (!m_selected) {
        return;
    }
    m_button = event->button();
    m_pressPos = pos;
    m_startPoints = m_selected->points();
    m_moved = false;
    m_drawing = true;
}

void SelectTool::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drawing || !m_selected) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    // Computed from the start points, not the current ones, so that steps do not add up: pressed
    // at (10,10) and now at (15,12), the shape is its start shifted by (5,2), however many events
    // came between.
    const QPolygon points = m_handle < 0 ? m_startPoints.translated(pos - m_pressPos)
                                         : m_selected->reshaped(m_startPoints, m_handle, pos);
    m_moved = true;
    m_annotations->setPoints(m_selected, points);
    repaintHandles();
}

void SelectTool::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_drawing || (event->button() != m_button && event->button() != Qt::LeftButton)) {
        return;
    }
    m_drawing = false;
    if (!m_selected || !m_moved) {
        return;
    }
    const QPolygon now = m_selected->points();
    // A drag that ends where it began leaves no command.
    if (now != m_startPoints) {
        emit s_commandexecuted(new CommandReshape(m_annotations, m_selected, m_startPoints, now));
    }
}
