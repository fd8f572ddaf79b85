// SPDX-License-Identifier: GPL-3.0-or-later
#include "cropoperation.h"

#include "handles.h"
#include "pixelgrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <algorithm>

CropOperation::CropOperation(QWidget* canvas)
    : Operation(canvas)
{}

CropOperation::~CropOperation() = default;

void CropOperation::setRect(const QRect& rect)
{
    m_rect = rect;
    m_committed = current();
}

QPoint CropOperation::handlePoint(const QRect& rect, Handle handle)
{
    const int midX = (rect.left() + rect.right()) / 2;
    const int midY = (rect.top() + rect.bottom()) / 2;
    switch (handle) {
    case TopLeft:
        return rect.topLeft();
    case Top:
        return QPoint(midX, rect.top());
    case TopRight:
        return rect.topRight();
    case Right:
        return QPoint(rect.right(), midY);
    case BottomRight:
        return rect.bottomRight();
    case Bottom:
        return QPoint(midX, rect.bottom());
    case BottomLeft:
        return rect.bottomLeft();
    case Left:
        return QPoint(rect.left(), midY);
    case NoHandle:
        break;
    }
    return QPoint();
}

CropOperation::Handle CropOperation::handleAt(const QRect& rect, const QPoint& point)
{
    if (!isChosen(rect)) {
        return NoHandle;
    }
    // The corners before the sides, and the bottom-right corner, the first handle a crop had,
    // before all.
    for (Handle handle : {BottomRight, TopLeft, TopRight, BottomLeft, Top, Right, Bottom, Left}) {
        const QPoint p = handlePoint(rect, handle);
        if (QRect(p - QPoint(10, 10), p + QPoint(9, 9)).contains(point)) {
            return handle;
        }
    }
    return NoHandle;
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

Qt::CursorShape CropOperation::cursorFor(Handle handle)
{
    switch (handle) {
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case TopRight:
    case BottomLeft:
        return Qt::SizeBDiagCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case Left:
    case Right:
        return Qt::SizeHorCursor;
    case NoHandle:
        break;
    }
    return Qt::ArrowCursor;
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

void CropOperation::paint(QPainter* painter, const QRect& rect)
{
    // What counts as no rectangle leaves the whole picture dimmed.
    const QRect crop = isChosen(m_rect) ? m_rect : QRect();

    painter->save();
    painter->setClipRegion(QRegion(rect) - QRegion(crop));
    // Black, so that a dark desktop looks dimmed rather than washed grey.
    painter->setOpacity(ShadeOpacity);
    painter->fillRect(rect, QBrush(Qt::black, Qt::SolidPattern));
    painter->setClipping(false);
    painter->setOpacity(1.0);
    if (!crop.isNull()) {
        // The border on the rectangle's outermost pixels, under every tool, so that the user
        // sees what will be kept.
        painter->setPen(QPen(Qt::blue));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(crop.topLeft(), QPoint(crop.right() - 1, crop.bottom() - 1)));
        if (isActive()) {
            for (int h = TopLeft; h < NoHandle; ++h) {
                Handles::paint(painter, handlePoint(crop, Handle(h)));
            }
        }
    }
    painter->restore();
}

QRect CropOperation::resized(const QPoint& pos) const
{
    const QPoint d = pos - m_pressPos;
    int left = m_startRect.left();
    int top = m_startRect.top();
    int right = m_startRect.right();
    int bottom = m_startRect.bottom();
    const int h = m_handle;
    // The opposite side stays; no side goes nearer to it than the smallest crop allows.
    if (h == TopLeft || h == Left || h == BottomLeft) {
        left = std::min(left + d.x(), right - MinimumSize + 1);
    }
    if (h == TopRight || h == Right || h == BottomRight) {
        right = std::max(right + d.x(), left + MinimumSize - 1);
    }
    if (h == TopLeft || h == Top || h == TopRight) {
        top = std::min(top + d.y(), bottom - MinimumSize + 1);
    }
    if (h == BottomLeft || h == Bottom || h == BottomRight) {
        bottom = std::max(bottom + d.y(), top + MinimumSize - 1);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void CropOperation::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled() || !isActive()) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    m_handle = handleAt(m_rect, pos);
    if (m_handle != NoHandle) {
        m_mode = Resizing;
        m_canvas->setCursor(cursorFor(m_handle));
    } else {
        m_mode = m_rect.contains(pos) ? Moving : None;
        m_canvas->setCursor(Qt::ArrowCursor);
    }
    // Without a rectangle (none yet, or a click that left one without area) the press starts
    // a new one, from its top-left corner.
    if (!isChosen(m_rect)) {
        m_mode = Resizing;
        m_handle = BottomRight;
        m_rect = QRect(pos, QSize(0, 0));
    }
    m_pressPos = pos;
    m_startRect = m_rect;
    m_startSize = m_rect.size();
    m_lastPos = pos;
    m_dragging = true;
}

void CropOperation::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const Handle over = handleAt(m_rect, pos);
    if (over != NoHandle) {
        m_canvas->setCursor(cursorFor(over));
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
        if (m_startRect.isEmpty()) {
            // A new rectangle: anchored at the press, never inverted.
            m_rect.setSize(QSize(std::max(MinimumSize, pos.x() - m_pressPos.x()),
                                 std::max(MinimumSize, pos.y() - m_pressPos.y())));
        } else {
            m_rect = resized(pos);
        }
    }
    // The handles stick out of the rectangle by half their size.
    const int m = Handles::Size;
    emit s_repainted(old.united(m_rect).adjusted(-m, -m, m, m));
}

void CropOperation::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled() || !isActive()) {
        return;
    }
    finishGesture();
    emit s_repainted(canvasRect());
}

void CropOperation::finishGesture()
{
    if (!m_dragging) {
        return;
    }
    m_mode = None;
    m_dragging = false;
    // A click without a drag chose nothing.
    if (!isChosen(m_rect)) {
        m_rect = QRect();
    }
    record(m_committed);
}

void CropOperation::record(CommandCrop::Crop before)
{
    const CommandCrop::Crop after = current();
    if (after == before) {
        return;
    }
    m_committed = after;
    emit s_commandexecuted(new CommandCrop(this, before, after));
}

void CropOperation::cancel()
{
    finishGesture();
    // A crop only entered, with nothing chosen, goes back to what was before it.
    const CommandCrop::Crop before = isEnabled() && isChosen(m_rect) ? current() : m_committed;
    disable();
    // The next crop starts afresh rather than bringing the cancelled rectangle back.
    m_rect = QRect();
    record(before);
}

void CropOperation::restore(const CommandCrop::Crop& crop)
{
    m_rect = crop.rect;
    // In crop mode the crop stays in force, so that the user can choose again.
    if (crop.enabled || isActive()) {
        enable();
    } else {
        disable();
    }
    m_committed = crop;
    emit s_repainted(canvasRect());
}

void CropOperation::activate()
{
    Operation::activate();
    emit s_repainted(canvasRect());
}

void CropOperation::deactivate()
{
    // Leaving crop mode in the middle of a drag ends the drag, as its release would, so that
    // no later move without a button goes on resizing the rectangle.
    finishGesture();
    Operation::deactivate();
    emit s_repainted(canvasRect());
}
