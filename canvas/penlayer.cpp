#include "penlayer.h"

#include "commanddrawpen.h"

#include <QMouseEvent>
#include <QPainter>

PenLayer::PenLayer(QWidget* canvas)
    : Layer(canvas)
    , m_segments(new QList<QList<QPoint>>)
{}

PenLayer::~PenLayer()
{
    delete m_segments;
}

QString PenLayer::layerName() const
{
    return QStringLiteral("PenLayer");
}

QPen PenLayer::strokePen()
{
    return QPen(QBrush(Qt::red, Qt::SolidPattern), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

void PenLayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    m_horizontal = event->modifiers() == Qt::ShiftModifier;
    m_segments->append(QList<QPoint>{pos});
    m_lastPos = m_startPos = pos;
    m_drawing = true;
}

void PenLayer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drawing) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    m_segments->last().append(pos);
    drawSegment(pos);
    repaintAround(pos);
    m_lastPos = pos;
}

void PenLayer::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_drawing) {
        return;
    }
    m_horizontal = false;
    m_drawing = false;
    emit s_commandexecuted(new CommandDrawPen(this, m_segments->last()));
}

void PenLayer::drawSegment(QPoint pos)
{
    const QLine segment = m_horizontal
                              ? QLine(m_lastPos.x(), m_startPos.y(), pos.x(), m_startPos.y())
                              : QLine(m_lastPos, pos);
    // Half the pen's width and a pixel of antialiasing beyond the points.
    const int reach = 4;
    QPainter painter(&drawingPixmap(
        QRect(segment.p1(), segment.p2()).normalized().adjusted(-reach, -reach, reach, reach)));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(strokePen());
    // The toolkit strokes nothing for a line of no length; the round pen's dot is wanted.
    if (segment.p1() == segment.p2()) {
        painter.drawPoint(segment.p1());
    } else {
        painter.drawLine(segment);
    }
}

void PenLayer::redrawSegments()
{
    releasePixmap();
    for (const QList<QPoint>& stroke : std::as_const(*m_segments)) {
        m_lastPos = stroke.first();
        for (const QPoint& point : stroke) {
            drawSegment(point);
            m_lastPos = point;
        }
    }
    emit s_repainted(canvasRect());
}

void PenLayer::repaintAround(QPoint pos)
{
    const QPoint corner(RepaintRadius, RepaintRadius);
    emit s_repainted(QRect(pos - corner, pos + corner));
}
