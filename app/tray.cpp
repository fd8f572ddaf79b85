// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray.h"

#include "platform.h"
#include "traymenuwindow.h"
#include "uploadhistory.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {
// The entries are the shell's texts and keep its translation context; each call site marks its
// text for the catalogues.
QString translated(const char* text)
{
    // The context must be the one the QT_TRANSLATE_NOOP marks name; with another the lookup fails
    // and the English text appears.
    return QCoreApplication::translate("MainWindow", text);
}
} // namespace

// The menus are made without a parent, since a QMenu takes a widget as parent and this is a plain
// QObject; the destructor deletes them.
Tray::Tray(QObject* parent)
    : QObject(parent)
    , m_menu(new QMenu)
{
    // Trays draw their icons at 16 to 48 pixels, more on a scaled display: a drawn picture for
    // each common size keeps the icon sharp, the drawing rendered large by the build covers the
    // sizes in between and beyond.
    for (int size : {16, 22, 24, 32, 48, 128})
        m_picture.addFile(QStringLiteral(":/images/kerbo-icon%1x%1.png").arg(size),
                          QSize(size, size));
    m_icon = new QSystemTrayIcon(m_picture, this);

    m_captureScreenAction = new QAction(this);
    connect(m_captureScreenAction, &QAction::triggered, this, &Tray::captureScreenChosen);
    m_captureRegionAction = new QAction(this);
    connect(m_captureRegionAction, &QAction::triggered, this, &Tray::captureRegionChosen);
    m_captureWindowAction = new QAction(this);
    connect(m_captureWindowAction, &QAction::triggered, this, &Tray::captureWindowChosen);
    m_settingsAction = new QAction(this);
    connect(m_settingsAction, &QAction::triggered, this, &Tray::settingsChosen);
    m_helpAction = new QAction(this);
    connect(m_helpAction, &QAction::triggered, this, &Tray::helpChosen);
    m_recentMenu = new QMenu;
    // The list is built anew whenever the submenu is about to open, so it needs no word of new
    // uploads or a change of language.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &Tray::fillRecent);
    m_quitAction = new QAction(this);
    // exit() rather than quit(): quit() first asks every window to close, and the editor
    // refuses.
    connect(m_quitAction, &QAction::triggered, qApp, [] { QCoreApplication::exit(0); });
    // The actions have no text until this runs. It touches the icon, the submenu and the actions
    // made above, so it has to follow them.
    retranslate();

    m_menu->addAction(m_captureScreenAction);
    m_menu->addAction(m_captureRegionAction);
    m_menu->addAction(m_captureWindowAction);
    m_menu->addAction(m_settingsAction);
    m_menu->addAction(m_helpAction);
    // addMenu() does not take the submenu over, which is why the destructor deletes it separately.
    m_menu->addMenu(m_recentMenu);
    m_menu->addSeparator();
    m_menu->addAction(m_quitAction);
    // A click on the icon starts no capture: it opens the menu. (Where the tray shows the menu
    // itself, it is open already.)
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, &Tray::openMenu);
    m_icon->show();
}

Tray::~Tray()
{
    // The icon goes first because it still refers to the menu as its context menu. Deleting it
    // here also takes it off this object's list of children, so it is not deleted twice.
    delete m_icon;
    delete m_menu;
    delete m_recentMenu;
    delete m_menuWindow;
}

void Tray::openMenu(QSystemTrayIcon::ActivationReason reason)
{
    // Double and middle clicks do nothing.
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::Context)
        return;
    if (m_menu->isVisible())
        return;
    // Where the platform lets a menu pop up alone it opens at the pointer; elsewhere a window
    // presents it, made at the first need and kept for the next time.
    if (Platform::instance()->canPopUpAlone()) {
        m_menu->popup(QCursor::pos());
        return;
    }
    if (!m_menuWindow)
        m_menuWindow = new TrayMenuWindow(m_menu);
    m_menuWindow->present();
}

void Tray::retranslate()
{
    // Where the desktop owns the shortcuts, the texts must not name key combinations, as Kerbo has
    // none there.
    if (Platform::instance()->desktopOwnsShortcuts()) {
        m_icon->setToolTip(translated(
            QT_TRANSLATE_NOOP("MainWindow", "Kerbo: capture from this menu, or with the keys "
                                            "you bound in your desktop's settings")));
        m_captureScreenAction->setText(
            translated(QT_TRANSLATE_NOOP("MainWindow", "Capture screen")));
        m_captureRegionAction->setText(
            translated(QT_TRANSLATE_NOOP("MainWindow", "Capture region")));
        m_captureWindowAction->setText(
            translated(QT_TRANSLATE_NOOP("MainWindow", "Capture window")));
    } else {
        m_icon->setToolTip(
            translated(QT_TRANSLATE_NOOP("MainWindow", "Press Ctrl+Win+D to start")));
        m_captureScreenAction->setText(
            translated(QT_TRANSLATE_NOOP("MainWindow", "Capture screen Ctrl+Win+D")));
        m_captureRegionAction->setText(
            translated(QT_TRANSLATE_NOOP("MainWindow", "Capture region Ctrl+Win+R")));
        m_captureWindowAction->setText(
            translated(QT_TRANSLATE_NOOP("MainWindow", "Capture window Ctrl+Win+W")));
    }
    m_settingsAction->setText(translated(QT_TRANSLATE_NOOP("MainWindow", "Settings")));
    m_helpAction->setText(translated(QT_TRANSLATE_NOOP("MainWindow", "Help")));
    m_recentMenu->setTitle(translated(QT_TRANSLATE_NOOP("MainWindow", "Recent uploads")));
    m_quitAction->setText(translated(QT_TRANSLATE_NOOP("MainWindow", "&Quit")));
    // Null until offerUpdate() has made the entry.
    if (m_updateAction)
        m_updateAction->setText(translated(QT_TRANSLATE_NOOP("MainWindow", "&Update new version")));
}

void Tray::fillRecent()
{
    constexpr int kShown = 10;
    // clear() also deletes the actions the menu owns, and their connections with them, so repeated
    // openings do not pile up.
    m_recentMenu->clear();
    // mid() copes with a shorter list: three uploads give three entries.
    const QList<HistoryEntry> entries = UploadHistory::instance()->entries().mid(0, kShown);
    if (entries.isEmpty()) {
        // A disabled line in place of an empty list; the loop below then has nothing to add.
        m_recentMenu->addAction(translated(QT_TRANSLATE_NOOP("MainWindow", "No uploads yet")))
            ->setEnabled(false);
    }
    for (const HistoryEntry& entry : entries) {
        // Untitled uploads go by their time, in the user's own form.
        QString text = entry.title.isEmpty()
                           ? QLocale().toString(entry.uploaded.toLocalTime(), QLocale::ShortFormat)
                           : entry.title;
        // An ampersand in a title is no mnemonic.
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        // A title like Q&A arrives here as Q&&A, which the menu draws as Q&A.
        QAction* action = m_recentMenu->addAction(text);
        action->setToolTip(entry.url);
        // A copy for the lambda, which runs on a later click when the local list of entries is
        // gone.
        const QString url = entry.url;
        connect(action, &QAction::triggered, this,
                [url] { QGuiApplication::clipboard()->setText(url, QClipboard::Clipboard); });
    }
    m_recentMenu->addSeparator();
    // clear() removed this entry as well, so it is added and connected again on each opening.
    connect(m_recentMenu->addAction(translated(QT_TRANSLATE_NOOP("MainWindow", "All uploads..."))),
            &QAction::triggered, this, &Tray::historyChosen);
}

void Tray::hide()
{
    // Takes away just the icon; the menu and its actions stay until the destructor.
    m_icon->hide();
}

// Offers the update in two ways that lead to the same signal: a message that passes, and a menu
// entry that is still there afterwards.
void Tray::offerUpdate()
{
    // The time is in milliseconds, so 110 seconds; the system may choose its own.
    m_icon->showMessage(
        translated(QT_TRANSLATE_NOOP("MainWindow", "Kerbo update")),
        translated(QT_TRANSLATE_NOOP("MainWindow", "New version of Kerbo is available for update")),
        QSystemTrayIcon::Information, 110000);
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &Tray::updateChosen);
    m_updateAction =
        new QAction(translated(QT_TRANSLATE_NOOP("MainWindow", "&Update new version")), this);
    connect(m_updateAction, &QAction::triggered, this, &Tray::updateChosen);
    // Added at the end, so the update entry stands below Quit, behind a separator of its own.
    m_menu->addSeparator();
    m_menu->addAction(m_updateAction);
}
