// SPDX-License-Identifier: GPL-3.0-or-later
#include "traymenuwindow.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TrayMenuWindow::TrayMenuWindow(QMenu* menu, QWidget* parent)
    : QDialog(parent)
    , m_menu(menu)
{
    setObjectName(QStringLiteral("TrayMenuWindow"));
    setWindowTitle(QStringLiteral("Kerbo"));
    new QVBoxLayout(this);
}

void TrayMenuWindow::present()
{
    // Built anew each time: the menu gains an entry when an update is offered, and its texts
    // follow the language.
    QLayout* column = layout();
    while (QLayoutItem* item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (QAction* action : m_menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        QString text = action->text();
        // A mnemonic's marker goes, a doubled one stands for itself.
        text.replace(QLatin1String("&&"), QChar(0xfffe))
            .remove(QLatin1Char('&'))
            .replace(QChar(0xfffe), QLatin1Char('&'));
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        button->setEnabled(action->isEnabled());
        // Some room around the text, as a menu entry has.
        button->setMinimumWidth(button->sizeHint().width() +
                                4 * button->fontMetrics().averageCharWidth());
        connect(button, &QPushButton::clicked, this, [this, action] {
            close();
            // A submenu (Recent uploads) opens as a window of the same kind.
            if (QMenu* submenu = action->menu()) {
                emit submenu->aboutToShow();
                auto* window = new TrayMenuWindow(submenu);
                window->setAttribute(Qt::WA_DeleteOnClose);
                window->present();
                return;
            }
            action->trigger();
        });
        column->addWidget(button);
    }
    // A window of fixed size: tiling desktops (sway) float it instead of tiling it across half
    // the output.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    show();
    raise();
    activateWindow();
}
