#include "penlayer.h"

#include "commanddrawpen.h"
#include "pixelgrid.h"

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
    m_bands.append(m_horizontal);
    m_covered.append(Covered());
    m_recording = true;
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
    repaintAround(pos, drawSegment(pos));
    m_lastPos = pos;
}

void PenLayer::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_drawing) {
        return;
    }
    m_horizontal = false;
    m_drawing = false;
    m_recording = false;
    limitUndoMemory();
    emit s_commandexecuted(new CommandDrawPen(this, m_segments->last(), m_bands.last()));
}

QRect PenLayer::drawSegment(QPoint pos)
{
    const QLine segment = m_horizontal
                              ? QLine(m_lastPos.x(), m_startPos.y(), pos.x(), m_startPos.y())
                              : QLine(m_lastPos, pos);
    // Half the pen's width and a pixel of antialiasing beyond the points.
    const int reach = 4;
    const QRect area =
        QRect(segment.p1(), segment.p2()).normalized().adjusted(-reach, -reach, reach, reach);
    if (m_recording) {
        keepCovered(area);
    }
    QPainter painter(&drawingPixmap(area));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(strokePen());
    // The toolkit strokes nothing for a line of no length; the round pen's dot is wanted.
    if (segment.p1() == segment.p2()) {
        painter.drawPoint(segment.p1());
    } else {
        painter.drawLine(segment);
    }
    return area;
}

void PenLayer::replay(const QList<QPoint>& points, bool horizontal)
{
    m_horizontal = horizontal;
    m_startPos = m_lastPos = points.first();
    // The press drew nothing; each move drew one segment.
    for (qsizetype i = 1; i < points.size(); ++i) {
        drawSegment(points[i]);
        m_lastPos = points[i];
    }
    m_horizontal = false;
}

void PenLayer::redrawSegments()
{
    releasePixmap();
    for (qsizetype i = 0; i < m_segments->size(); ++i) {
        replay(m_segments->at(i), m_bands.value(i));
    }
    emit s_repainted(canvasRect());
}

void PenLayer::repaintAround(QPoint pos, const QRect& segment)
{
    const QPoint corner(RepaintRadius, RepaintRadius);
    emit s_repainted(QRect(pos - corner, pos + corner).united(segment));
}

void PenLayer::undoStroke()
{
    if (m_segments->isEmpty()) {
        return;
    }
    m_segments->removeLast();
    m_bands.removeLast();
    const Covered covered = m_covered.takeLast();
    if (covered.kept) {
        m_coveredBytes -= covered.bytes;
        putBack(covered);
        emit s_repainted(canvasRect());
    } else {
        redrawSegments();
    }
}

void PenLayer::redoStroke(const QList<QPoint>& points, bool horizontal)
{
    m_segments->append(points);
    m_bands.append(horizontal);
    m_covered.append(Covered());
    m_recording = true;
    replay(points, horizontal);
    m_recording = false;
    limitUndoMemory();
    emit s_repainted(canvasRect());
}

bool PenLayer::isClear(const QPixmap& part)
{
    const QImage image = part.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                return false;
            }
        }
    }
    return true;
}

QRect PenLayer::tileRect(int key) const
{
    const int columns = (canvasRect().width() + Tile - 1) / Tile;
    return QRect((key % columns) * Tile, (key / columns) * Tile, Tile, Tile);
}

void PenLayer::keepCovered(const QRect& area)
{
    Covered& covered = m_covered.last();
    const QRect part = area.intersected(canvasRect());
    if (part.isEmpty()) {
        return;
    }
    const int columns = (canvasRect().width() + Tile - 1) / Tile;
    for (int row = part.top() / Tile; row <= part.bottom() / Tile; ++row) {
        for (int column = part.left() / Tile; column <= part.right() / Tile; ++column) {
            const int key = row * columns + column;
            if (covered.tiles.contains(key)) {
                continue;
            }
            const QRect tile = tileRect(key);
            QPixmap before;
            // Outside what the layer has drawn on the square is known to be clear.
            if (!m_pixmap.isNull() && tile.intersects(m_drawnRect)) {
                before = m_pixmap.copy(PixelGrid::devicePixels(tile, m_pixmap.devicePixelRatio())
                                           .intersected(m_pixmap.rect()));
                before.setDevicePixelRatio(1);
                if (isClear(before)) {
                    before = QPixmap();
                }
                covered.bytes += qint64(before.width()) * before.height() * 4;
            }
            covered.tiles.insert(key, before);
        }
    }
}

void PenLayer::putBack(const Covered& covered)
{
    if (m_pixmap.isNull()) {
        return;
    }
    // Square by square in the picture's own pixels, so that what comes back is exactly what
    // was there.
    const qreal ratio = m_pixmap.devicePixelRatio();
    m_pixmap.setDevicePixelRatio(1);
    {
        QPainter painter(&m_pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (auto it = covered.tiles.cbegin(); it != covered.tiles.cend(); ++it) {
            const QRect tile =
                PixelGrid::devicePixels(tileRect(it.key()), ratio).intersected(m_pixmap.rect());
            if (it.value().isNull()) {
                painter.fillRect(tile, Qt::transparent);
            } else {
                painter.drawPixmap(tile.topLeft(), it.value());
            }
        }
    }
    m_pixmap.setDevicePixelRatio(ratio);
}

void PenLayer::limitUndoMemory()
{
    m_coveredBytes += m_covered.last().bytes;
    // The oldest strokes give up theirs first: those that keep theirs are always the newest.
    for (Covered& covered : m_covered) {
        if (m_coveredBytes <= s_undoMemory) {
            break;
        }
        if (covered.kept) {
            m_coveredBytes -= covered.bytes;
            covered = Covered();
            covered.kept = false;
        }
    }
}
