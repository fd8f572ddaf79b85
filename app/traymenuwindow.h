// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QMenu;

// The tray menu's entries in a small window of their own, for desktops where a menu cannot pop
// up by itself (Wayland: a popup belongs to a window of the program that the user just clicked,
// and a click on the tray icon is the bar's). One button per entry, in the menu's order; a
// button does what its entry does and puts the window away. Escape puts it away too.
class TrayMenuWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TrayMenuWindow(QMenu* menu, QWidget* parent = nullptr);

    // Shows the menu's entries as they are now, in front.
    void present();

private:
    QMenu* m_menu;
};
