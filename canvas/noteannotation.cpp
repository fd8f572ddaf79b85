// SPDX-License-Identifier: GPL-3.0-or-later
#include "noteannotation.h"

#include "kerbotextbox.h"
#include "kplaintextedit.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QtMath>

NoteAnnotation::NoteAnnotation(KerboTextBox* box)
    : Annotation(Kind::Note, QColor(Qt::yellow), 2, QPolygon())
    , m_box(box)
{
    QObject::connect(box->edit(), &QPlainTextEdit::textChanged, box, [this] {
        m_hadText = m_hadText || !m_box->edit()->toPlainText().trimmed().isEmpty();
    });
}

bool NoteAnnotation::isEmptied() const
{
    return m_hadText && m_box->edit()->toPlainText().trimmed().isEmpty();
}

NoteAnnotation::~NoteAnnotation()
{
    // The widget may be in the middle of one of its own events (a key in it that ends the
    // picture): it goes once that is over, and hears nothing more of this note.
    QObject::disconnect(m_box->edit(), nullptr, nullptr, nullptr);
    QObject::disconnect(m_box, nullptr, nullptr, nullptr);
    m_box->hide();
    if (QPushButton* button = m_box->closeButton()) {
        button->hide();
    }
    m_box->deleteLater();
}

QRect NoteAnnotation::rect() const
{
    return m_box->geometry();
}

void NoteAnnotation::open()
{
    m_box->show();
    m_box->updateCloseButton();
    m_box->raise();
    m_box->edit()->setFocus(Qt::OtherFocusReason);
}

void NoteAnnotation::close()
{
    m_box->hide();
    m_box->updateCloseButton();
}

bool NoteAnnotation::isOpen() const
{
    return !m_box->isHidden();
}

void NoteAnnotation::setListed(bool listed)
{
    if (!listed) {
        close();
    }
}

QPolygon NoteAnnotation::points() const
{
    const QRect r = rect();
    return QPolygon({r.topLeft(), r.bottomRight()});
}

void NoteAnnotation::setPoints(const QPolygon& points)
{
    const QRect r = QRect(points.point(0), points.point(1)).normalized();
    m_box->setGeometry(QRect(r.topLeft(), r.size().expandedTo(QSize(KerboTextBox::MinimumSize,
                                                                    KerboTextBox::MinimumSize))));
    m_box->updateCloseButton();
}

void NoteAnnotation::paint(QPainter* painter, const QRect&) const
{
    // Rendered at the resolution the painter draws at, so that the text stays sharp on a
    // scaled display.
    const qreal ratio = painter->device()->devicePixelRatioF() * painter->transform().m11();
    QImage picture(qCeil(m_box->width() * ratio), qCeil(m_box->height() * ratio),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    m_box->renderForPicture(&picture, QPoint(0, 0));
    painter->drawImage(m_box->pos(), picture);
}

QRect NoteAnnotation::reach() const
{
    return rect();
}

bool NoteAnnotation::isHit(const QPoint& point) const
{
    return rect().contains(point);
}
