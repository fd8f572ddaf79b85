// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The windows Kerbo opens by itself (the first start's settings, the note on the desktop's
// shortcuts, the notice on how to reach Kerbo), one at a time: each shows once the one before
// has been put away, so none lies half hidden under another and each is seen where the desktop
// places a new window.
class StartWindows : public QObject
{
    Q_OBJECT

public:
    explicit StartWindows(QObject* parent = nullptr);

    // Shows the window now, or once those shown before it are put away (hidden or deleted).
    void show(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNext();

    QPointer<QWidget> m_current;
    QList<QPointer<QWidget>> m_waiting;
};
