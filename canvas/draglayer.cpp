#include "draglayer.h"

#include <QMouseEvent>
#include <QPainter>

DragLayer::DragLayer(QWidget* canvas, int margin)
    : Layer(canvas)
    , m_lines(new QList<QLine>)
    , m_margin(margin)
{}

DragLayer::~DragLayer()
{
    delete m_lines;
}

void DragLayer::paint(QPixmap* target, QRect rect)
{
    Layer::paint(target, rect);
    if (!m_drawing || !m_moved || m_finalRender) {
        return;
    }
    // The figure being dragged is drawn straight into the exposed part: no canvas-size
    // preview picture has to be cleared and redrawn on every move.
    QPainter painter(target);
    painter.setOpacity(1.0);
    painter.translate(-rect.topLeft());
    drawFigure(&painter, m_lines->last());
}

void DragLayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    m_lines->append(QLine(pos, pos));
    m_drawing = true;
    m_moved = false;
}

void DragLayer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drawing) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    QLine& line = m_lines->last();
    const QRect old = reach(line);
    line.setP2(pos);
    m_moved = true;
    emit s_repainted(old.united(reach(line)));
}

void DragLayer::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_drawing) {
        return;
    }
    m_drawing = false;
    const QLine line = m_lines->last();
    if (!m_moved) {
        m_lines->removeLast();
        return;
    }
    drawFinished(line);
    // The aliased drag figure is still on screen, and it lay above the layers over this one.
    emit s_repainted(reach(line));
    emit s_commandexecuted(createCommand(line));
}

void DragLayer::appendLine(const QLine& line)
{
    m_lines->append(line);
    redrawAll();
}

void DragLayer::removeLastLine()
{
    if (!m_lines->isEmpty()) {
        m_lines->removeLast();
    }
    redrawAll();
}

void DragLayer::drawFinished(const QLine& line)
{
    QPainter painter(&drawingPixmap(reach(line)));
    painter.setRenderHint(QPainter::Antialiasing);
    drawFigure(&painter, line);
}

void DragLayer::redrawAll()
{
    releasePixmap();
    for (const QLine& line : std::as_const(*m_lines)) {
        drawFinished(line);
    }
    emit s_repainted(canvasRect());
}

QRect DragLayer::reach(const QLine& line) const
{
    const QRect spanned = QRect(line.p1(), line.p2()).normalized();
    return spanned.adjusted(-m_margin, -m_margin, m_margin, m_margin);
}
