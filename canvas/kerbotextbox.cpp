#include "kerbotextbox.h"

#include "kplaintextedit.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

KerboTextBox::KerboTextBox(QWidget* parent)
    : QWidget(parent)
    , m_edit(new KPlainTextEdit(this))
    , m_closeButton(new QPushButton(parent))
{
    setMouseTracking(true);
    m_closeButton->setGeometry(QRect(pos(), QSize(0, 0)));
    m_closeButton->setFlat(true);
    const QIcon icon(QStringLiteral(":/images/delete-icon.png"));
    if (icon.availableSizes().isEmpty()) {
        // Without its picture the button would be an invisible flat square.
        m_closeButton->setText(QStringLiteral("\u2715"));
    } else {
        m_closeButton->setIcon(icon);
        m_closeButton->setIconSize(QSize(31, 31));
    }
    m_closeButton->show();
    connect(m_closeButton, &QPushButton::clicked, this, &KerboTextBox::sl_m_closeButton_clicked);
    emit s_created(this);
}

KerboTextBox::~KerboTextBox()
{
    delete m_closeButton;
}

bool KerboTextBox::isOnGrip(const QSize& size, const QPoint& point)
{
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    return QRect(QPoint(right - 10, bottom - 10), QPoint(right + 9, bottom + 9)).contains(point);
}

void KerboTextBox::updateCloseButton()
{
    if (!m_closeButton) {
        return;
    }
    // isHidden(), not isVisible(): the note counts as shown even while the canvas is hidden.
    m_closeButton->setVisible(!isHidden());
    placeCloseButton();
}

void KerboTextBox::placeCloseButton()
{
    if (!m_closeButton) {
        return;
    }
    const int left = x() + width() - 16;
    const int top = y() - 16;
    m_closeButton->setGeometry(QRect(QPoint(left, top), QPoint(left + 30, y() + 14)));
    m_closeButton->raise();
}

void KerboTextBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_pressPos = event->position().toPoint();
    m_startPos = pos();
    m_startSize = size();
    m_mode = isOnGrip(size(), m_pressPos) ? Resizing : Moving;
    m_dragging = true;
}

void KerboTextBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    const Qt::CursorShape shape = isOnGrip(size(), pos) ? Qt::SizeFDiagCursor : Qt::IBeamCursor;
    setCursor(shape);
    m_edit->viewport()->setCursor(shape);
    if (!m_dragging) {
        return;
    }
    if (m_mode == Moving) {
        move(this->pos() + (pos - m_pressPos));
    } else if (m_mode == Resizing) {
        resize(std::max(MinimumSize, pos.x() + m_startSize.width() - m_pressPos.x()),
               std::max(MinimumSize, pos.y() + m_startSize.height() - m_pressPos.y()));
    }
    placeCloseButton();
}

void KerboTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_dragging) {
        return;
    }
    const int mode = m_mode;
    m_mode = None;
    m_dragging = false;
    setCursor(Qt::ArrowCursor);
    m_edit->viewport()->setCursor(Qt::IBeamCursor);
    if (mode == Moving) {
        emit s_moved(this, m_startPos, pos());
    } else if (mode == Resizing) {
        emit s_resized(this, m_startSize, size());
    }
}

void KerboTextBox::resizeEvent(QResizeEvent* event)
{
    m_edit->resize(event->size());
}

void KerboTextBox::sl_m_closeButton_clicked()
{
    hide();
    if (m_closeButton) {
        m_closeButton->hide();
    }
    emit s_deleted(this);
}
