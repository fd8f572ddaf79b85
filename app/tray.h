// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>

#include <QPointer>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class TrayMenuWindow;

// Kerbo's icon in the tray and its menu: Capture screen, region and window, Settings, Help, Recent
// uploads (the newest ten of the upload history; choosing one copies its address) and Quit,
// and the update entry once a newer version is offered. The entries say what the user
// chose; the shell decides what that does. Quit ends the program here. A click on the icon
// opens the menu, as does the tray's context-menu gesture; the entries name Kerbo's hot keys
// only where they are Kerbo's (not on Wayland, where the desktop binds the keys).
class Tray : public QObject
{
    Q_OBJECT

public:
    explicit Tray(QObject* parent = nullptr);
    ~Tray() override;

    // The icon's picture, drawn for each size a tray draws it at; the editor window shows it
    // too.
    QIcon icon() const { return m_picture; }
    // The menu the icon opens.
    QMenu* menu() const { return m_menu; }

    // Offers a newer version: a balloon and an entry at the end of the menu, either of which
    // asks for the update. The offer stays until the program ends.
    void offerUpdate();
    // Sets the translated entries again after a change of language.
    void retranslate();
    void hide();

signals:
    void captureScreenChosen();
    void captureRegionChosen();
    void captureWindowChosen();
    void settingsChosen();
    void helpChosen();
    // "All uploads..." at the end of Recent uploads.
    void historyChosen();
    void updateChosen();

private:
    void fillRecent();
    // Opens the menu where the pointer is, or in a window of its own where a menu cannot pop
    // up by itself.
    void openMenu(QSystemTrayIcon::ActivationReason reason);

    QIcon m_picture;
    QSystemTrayIcon* m_icon = nullptr;
    // Without a parent: a menu is a window of its own, and the tray object is no widget.
    QMenu* m_menu = nullptr;
    QAction* m_captureScreenAction = nullptr;
    QAction* m_captureRegionAction = nullptr;
    QAction* m_captureWindowAction = nullptr;
    QAction* m_settingsAction = nullptr;
    QAction* m_helpAction = nullptr;
    // Filled from the history each time it opens.
    QMenu* m_recentMenu = nullptr;
    QAction* m_quitAction = nullptr;
    QPointer<TrayMenuWindow> m_menuWindow;
    // Null until a newer version is offered.
    QAction* m_updateAction = nullptr;
};
