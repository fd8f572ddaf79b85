#include "cropoperation.h"

#include "pixelgrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <algorithm>

CropOperation::CropOperation(QWidget* canvas)
    : Operation(canvas)
    , m_handle(loadHandle())
{}

CropOperation::~CropOperation() = default;

void CropOperation::setRect(const QRect& rect)
{
    m_rect = rect;
}

bool CropOperation::isOnGrip(const QRect& rect, const QPoint& point)
{
    const QRect grip(QPoint(rect.right() - 10, rect.bottom() - 10),
                     QPoint(rect.right() + 9, rect.bottom() + 9));
    return grip.contains(point);
}

bool CropOperation::isChosen(const QRect& rect)
{
    return rect.width() >= MinimumSize && rect.height() >= MinimumSize;
}

QRect CropOperation::keptOnCanvas(const QRect& rect) const
{
    // Along each axis the rectangle stays on the canvas; one larger than the canvas keeps
    // covering it.
    const auto bounded = [](int start, int length, int room) {
        return length <= room ? std::clamp(start, 0, room - length)
                              : std::clamp(start, room - length, 0);
    };
    const QRect canvas = canvasRect();
    return QRect(QPoint(bounded(rect.left(), rect.width(), canvas.width()),
                        bounded(rect.top(), rect.height(), canvas.height())),
                 rect.size());
}

QImage CropOperation::loadHandle()
{
    // A missing picture leaves the handle out; the border alone still shows the rectangle.
    QImage handle(QStringLiteral(":/images/ui_resize.png"));
    if (handle.isNull()) {
        return handle;
    }
    handle = handle.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage alpha(QStringLiteral(":/images/ui_resize_a.png"));
    if (!alpha.isNull()) {
        handle.setAlphaChannel(alpha.scaled(handle.size()));
    }
    return handle;
}

void CropOperation::apply(QPixmap* picture)
{
    // The inside of the one-pixel border, and only the part that lies on the picture: a
    // rectangle moved partly off the canvas must not bring undefined pixels into the result.
    const QRect inside(m_rect.left() + 1, m_rect.top() + 1, m_rect.width() - 2,
                       m_rect.height() - 2);
    const QRect kept = isChosen(m_rect) && !inside.isEmpty()
                           ? PixelGrid::devicePixels(inside, picture->devicePixelRatio())
                                 .intersected(picture->rect())
                           : QRect();
    *picture = kept.isEmpty() ? QPixmap() : picture->copy(kept);
}

void CropOperation::paint(QPixmap* target, QRect rect)
{
    const QPoint offset = rect.topLeft();
    // What counts as no rectangle leaves the whole picture shaded.
    const QRect crop = isChosen(m_rect) ? m_rect.translated(-offset) : QRect();

    QPainter painter(target);
    // Shading everything but the crop rectangle gives the same pixels as shading all and
    // restoring the inside, without copying the target.
    const QRect whole = PixelGrid::coveredRect(*target);
    painter.setClipRegion(QRegion(whole) - QRegion(crop));
    painter.setOpacity(0.6);
    painter.fillRect(whole, QBrush(Qt::gray, Qt::SolidPattern));
    painter.setClipping(false);
    painter.setOpacity(1.0);

    if (isActive() && isChosen(m_rect) && m_handle.width() <= m_rect.right() - m_rect.left() &&
        m_handle.height() <= m_rect.bottom() - m_rect.top()) {
        painter.setPen(QPen(Qt::blue));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(crop.topLeft(), QPoint(crop.right() - 1, crop.bottom() - 1)));
        painter.drawImage(QPoint(crop.right() - 9, crop.bottom() - 9), m_handle);
    }
}

void CropOperation::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled() || !isActive()) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (isOnGrip(m_rect, pos)) {
        m_mode = Resizing;
        m_canvas->setCursor(Qt::SizeFDiagCursor);
    } else {
        if (m_rect.contains(pos)) {
            m_mode = Moving;
        }
        m_canvas->setCursor(Qt::ArrowCursor);
    }
    // Without a rectangle (none yet, or a click that left one without area) the press starts
    // a new one.
    if (!isChosen(m_rect)) {
        m_mode = Resizing;
        m_rect = QRect(pos, QSize(0, 0));
    }
    m_pressPos = pos;
    m_startSize = m_rect.size();
    m_lastPos = pos;
    m_dragging = true;
}

void CropOperation::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (isOnGrip(m_rect, pos)) {
        m_canvas->setCursor(Qt::SizeFDiagCursor);
    } else if (m_rect.isValid() && m_rect.contains(pos)) {
        m_canvas->setCursor(Qt::SizeAllCursor);
    } else {
        m_canvas->setCursor(Qt::ArrowCursor);
    }
    if (!m_dragging) {
        return;
    }
    const QRect old = m_rect;
    if (m_mode == Moving) {
        // Moved only as far as the canvas goes: a rectangle off the canvas could be neither
        // seen nor pressed again.
        m_rect = keptOnCanvas(m_rect.translated(pos - m_lastPos));
        m_lastPos = pos;
    } else if (m_mode == Resizing) {
        // Anchored at the top-left: dragging past it never inverts the rectangle.
        const int width = std::max(MinimumSize, pos.x() + m_startSize.width() - m_pressPos.x());
        const int height = std::max(MinimumSize, pos.y() + m_startSize.height() - m_pressPos.y());
        m_rect.setSize(QSize(width, height));
    }
    emit s_repainted(old.united(m_rect));
}

void CropOperation::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled() || !isActive()) {
        return;
    }
    m_mode = None;
    m_dragging = false;
    // A click without a drag chose nothing.
    if (!isChosen(m_rect)) {
        m_rect = QRect();
    }
    emit s_repainted(canvasRect());
}

void CropOperation::activate()
{
    Operation::activate();
    emit s_repainted(canvasRect());
}

void CropOperation::deactivate()
{
    // Leaving crop mode in the middle of a drag ends the drag, so that no later move without
    // a button goes on resizing the rectangle.
    m_mode = None;
    m_dragging = false;
    Operation::deactivate();
    emit s_repainted(canvasRect());
}
