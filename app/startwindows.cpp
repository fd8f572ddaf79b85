// SPDX-License-Identifier: GPL-3.0-or-later
#include "startwindows.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

StartWindows::StartWindows(QObject* parent)
    : QObject(parent)
{}

void StartWindows::show(QWidget* window)
{
    if (!window)
        return;
    m_waiting << window;
    if (!m_current || !m_current->isVisible())
        showNext();
}

void StartWindows::showNext()
{
    if (m_current)
        m_current->removeEventFilter(this);
    m_current = nullptr;
    while (!m_waiting.isEmpty() && !m_current)
        m_current = m_waiting.takeFirst();
    if (!m_current)
        return;
    m_current->installEventFilter(this);
    // Gone once closed: a deleted window is put away as well.
    connect(m_current, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!m_current)
                showNext();
        });
    });
    // Not made active: the user may be at work in another window meanwhile.
    m_current->show();
}

bool StartWindows::eventFilter(QObject* watched, QEvent* event)
{
    // Later, once the window has gone for good, so the next is not shown under it.
    if (watched == m_current && event->type() == QEvent::Hide)
        QTimer::singleShot(0, this, [this] {
            if (!m_current || !m_current->isVisible())
                showNext();
        });
    return QObject::eventFilter(watched, event);
}
