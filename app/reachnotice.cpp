// SPDX-License-Identifier: GPL-3.0-or-later
#include "reachnotice.h"

#include "desktopnotification.h"
#include "notice.h"
#include "startwindows.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

// Composes the message about a missing tray and taken hot keys and brings each of those two topics
// to the user once. watch() keeps the key lists, then calls report() at once and again on a timer;
// report() drops what its two flags mark as told, lets text() word the rest and hands it to the
// desktop notification. If that signals failure, showWindow() puts the same body in a message box.
// A click on Settings leads to settingsRequested by either route.
QString joined(const QStringList& items)
{
    // Covers the empty list too, which gives an empty string, so last() below has an item to
    // return.
    if (items.size() <= 1)
        return items.join(QString());
    // For A, B and C, mid(0, 2) joins to "A, B" and last() adds C: "A, B and C".
    return QCoreApplication::translate("ReachNotice", "%1 and %2")
        .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

} // namespace

ReachNotice::ReachNotice(StartWindows* windows, QObject* parent)
    : QObject(parent)
    , m_notification(new DesktopNotification(this))
    , m_windows(windows)
{
    // Signal to signal: the choice in the notification is passed on without a slot here.
    connect(m_notification, &DesktopNotification::actionInvoked, this,
            &ReachNotice::settingsRequested);
}

ReachNotice::~ReachNotice()
{
    // The box has no parent that would delete it. The QPointer is null if it has already gone, and
    // deleting null does nothing.
    delete m_window;
}

QString ReachNotice::title()
{
    return tr("Kerbo is running");
}

QString ReachNotice::text(bool noTray, const QList<HotKey>& taken, const QList<HotKey>& free)
{
    QStringList paragraphs;
    if (noTray) {
        QStringList keys;
        // The free key for a screen capture reads like "Ctrl+Super+D (screen)". Both values go
        // into one arg() call, so a % in the first is not taken for a placeholder.
        for (const HotKey& key : free)
            keys << tr("%1 (%2)").arg(key.combination, key.command);
        QString paragraph = tr("Your desktop shows no tray icons, so Kerbo has no icon there.");
        if (!keys.isEmpty())
            paragraph += u' ' + tr("Capture with %1.").arg(joined(keys));
        paragraph +=
            u' ' + tr("A key your desktop binds to kerbo --capture screen, region or window "
                      "captures too; running kerbo again opens the settings.");
        paragraphs << paragraph;
    }
    if (!taken.isEmpty()) {
        QStringList keys;
        QStringList commands;
        for (const HotKey& key : taken) {
            keys << key.combination;
            commands << QStringLiteral("kerbo --capture ") + key.command;
        }
        paragraphs << (taken.size() == 1
                           ? tr("%1 is taken by another program, so it starts no capture. Free "
                                "it in your desktop's keyboard settings, or bind %2 to a key of "
                                "your choice there.")
                           : tr("%1 are taken by another program, so they start no capture. Free "
                                "them in your desktop's keyboard settings, or bind %2 to keys of "
                                "your choice there."))
                          .arg(joined(keys), joined(commands));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

void ReachNotice::report(bool noTray, const QList<HotKey>& taken, const QList<HotKey>& free)
{
    const bool tellNoTray = noTray && !m_toldNoTray;
    const bool tellTaken = !taken.isEmpty() && !m_toldTaken;
    if (!tellNoTray && !tellTaken)
        return;
    // Marked before the message goes out, so a later look by the timer does not send it again
    // while the answer is pending.
    m_toldNoTray = m_toldNoTray || tellNoTray;
    m_toldTaken = m_toldTaken || tellTaken;
    // Holds just the news: if the keys were told at start and the tray goes away later, the taken
    // list is passed empty and the text speaks of the tray alone.
    const QString body = text(tellNoTray, tellTaken ? taken : QList<HotKey>(), free);

    // The window only where no notification service takes the message.
    auto* once = new QObject(this);
    // Connected before show(), so an answer given during that call is heard. Deleting the context
    // object drops both connections.
    connect(m_notification, &DesktopNotification::failed, once, [this, body, once] {
        delete once;
        showWindow(body);
    });
    connect(m_notification, &DesktopNotification::shown, once, [once] { delete once; });
    m_notification->show(title(), body, tr("Settings"));
}

void ReachNotice::watch(const QList<HotKey>& taken, const QList<HotKey>& free)
{
    m_taken = taken;
    m_free = free;
    const auto look = [this] {
        report(!QSystemTrayIcon::isSystemTrayAvailable(), m_taken, m_free);
    };
    look();
    // The toolkit tells no one when a tray goes away; a look now and then costs one round
    // trip to the X server or the session bus.
    auto* trayWatch = new QTimer(this);
    connect(trayWatch, &QTimer::timeout, this, look);
    trayWatch->start(10000);
}

void ReachNotice::showWindow(const QString& body)
{
    delete m_window;
    m_window = Notice::create(QMessageBox::Information, title(), body);
    m_window->setStandardButtons(QMessageBox::Close);
    m_window->setObjectName(QStringLiteral("ReachNotice"));
    QPushButton* settings = m_window->addButton(tr("Settings"), QMessageBox::ActionRole);
    connect(settings, &QPushButton::clicked, this, &ReachNotice::settingsRequested);
    // Without a tray menu this is the way out, too.
    QPushButton* quit = m_window->addButton(tr("Quit Kerbo"), QMessageBox::DestructiveRole);
    connect(quit, &QPushButton::clicked, qApp, [] { QCoreApplication::exit(0); });
    // Not modal (Kerbo takes no hot key while a modal window is open): the notice must not
    // stop the very keys it names.
    if (m_windows)
        m_windows->show(m_window);
    else
        m_window->show();
}
