// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogsize.h"

#include <QLayout>
#include <QPushButton>
#include <QWidget>

namespace {
QSize needed(QWidget* window, const QSize& designed)
{
    // The style and the font a widget really gets are set when it is polished; measured
    // before that, texts come out smaller than they are shown.
    window->ensurePolished();
    // A button's own measure leaves its text close to the edges at larger text sizes.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setMinimumWidth(0);
        button->setMinimumWidth(button->sizeHint().width() +
                                2 * button->fontMetrics().averageCharWidth());
    }
    // Texts set while the children counted as hidden left their layouts' measures stale.
    for (QLayout* layout : window->findChildren<QLayout*>())
        layout->invalidate();
    return designed.expandedTo(window->minimumSizeHint());
}

// Lays the children out at once, so their sizes are right before the window is first shown.
void settle(QWidget* window)
{
    if (QLayout* layout = window->layout())
        layout->activate();
}
} // namespace

void DialogSize::fix(QWidget* window, const QSize& designed)
{
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setFixedSize(needed(window, designed));
    settle(window);
}

void DialogSize::start(QWidget* window, const QSize& designed)
{
    window->resize(window->size().expandedTo(needed(window, designed)));
    settle(window);
}
