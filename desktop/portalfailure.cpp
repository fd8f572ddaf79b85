// SPDX-License-Identifier: GPL-3.0-or-later
#include "portalfailure.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The question the portal asks is kept in its permission store under this table and id, and
// under the empty application id for every program outside a sandbox.
const QString kPermissionTable = QStringLiteral("screenshot");
const QString kPermissionId = QStringLiteral("screenshot");

// Spells out the table and id held in the two constants above, so a change to either has to be
// made here too. It stays outside tr(), so a translation cannot alter a command the user has to
// run as it stands.
QString resetCommand()
{
    return QStringLiteral(
        "gdbus call --session --dest org.freedesktop.impl.portal.PermissionStore "
        "--object-path /org/freedesktop/impl/portal/PermissionStore --method "
        "org.freedesktop.impl.portal.PermissionStore.DeletePermission screenshot screenshot ''");
}

} // namespace

QString PortalFailure::installHint(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Gnome:
        return tr("On GNOME the screenshots come from xdg-desktop-portal-gnome: make sure it is "
                  "installed, then log out and in again.");
    case Desktop::Kde:
        return tr("On KDE Plasma the screenshots come from xdg-desktop-portal-kde: make sure it "
                  "is installed, then log out and in again.");
    case Desktop::Wlroots:
        return tr("On sway the screenshots come from xdg-desktop-portal-wlr, which takes them "
                  "with grim and lets you drag an area with slurp: install all three (sudo apt "
                  "install xdg-desktop-portal-wlr grim slurp).");
    // Other leaves the switch for the general text below. With no default label, a compiler can
    // warn when a Desktop value is added without a case.
    case Desktop::Other:
        break;
    }
    return tr("Your desktop may offer no screenshots to programs at all (Weston offers none); "
              "on GNOME, KDE Plasma and sway install its portal backend "
              "(xdg-desktop-portal-gnome, -kde, or -wlr with grim and slurp).");
}

// Takes no Desktop, so one text has to serve every family. It repeats package names from
// installHint(); keep the two in step.
QString PortalFailure::noPortal()
{
    return tr("On Wayland a program gets the screen's pixels only from the desktop portal's "
              "Screenshot interface (org.freedesktop.portal.Screenshot), and this session offers "
              "none. Install xdg-desktop-portal and your desktop's backend: "
              "xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, "
              "xdg-desktop-portal-wlr with grim and slurp on sway; then log out and in again. "
              "Some desktops, such as Weston, offer no screenshots to programs at all.");
}

QString PortalFailure::requestFailed(const QDBusError& error)
{
    // Only the error's D-Bus name is shown, for example org.freedesktop.DBus.Error.AccessDenied;
    // its message is left out.
    return tr("The desktop portal did not take the request (%1). Try again; if it keeps "
              "failing, log out and in again.")
        .arg(error.name());
}

QString PortalFailure::noAnswer(Desktop desktop, bool interactive)
{
    // Here the wait was for the user, so advice on installing a backend would mislead and
    // installHint() is left out.
    if (interactive)
        return tr("The desktop's screenshot dialog was left open without an answer. Capture "
                  "again when you are ready.");
    // The 30 seconds are fixed in the text and match kTimeoutMs in portalscreenshot.cpp; change
    // both together.
    return tr("The desktop portal took the request but gave no picture within 30 seconds.") + u' ' +
           installHint(desktop);
}

QString PortalFailure::cancelledUnasked(Desktop desktop)
{
    QString text = tr("The desktop cancelled a screenshot that needed no answer from you. If it "
                      "asked whether Kerbo may take screenshots, capture again and choose Allow.");
    if (desktop == Desktop::Kde)
        text += u' ' + tr("On KDE Plasma, make sure xdg-desktop-portal-kde is installed and "
                          "up to date, then log out and in again.");
    return text;
}

// Goes from the causes it can check to the general text, and the first that applies is returned: a
// recorded denial, then on wlroots missing tools, then a blocked output file.
QString PortalFailure::failed(Desktop desktop, bool interactive)
{
    // The order of the test matters: an interactive request skips deniedBefore() and so its
    // blocking bus call.
    if (!interactive && deniedBefore())
        return tr("You once answered Deny when your desktop asked whether applications may take "
                  "screenshots, and it refuses every screenshot since. To be asked again, run "
                  "this command, then capture and choose Allow:") +
               QStringLiteral("\n\n") + resetCommand();
    if (desktop == Desktop::Wlroots) {
        // The search uses the PATH of this process, which need not be the one the portal runs
        // with.
        QStringList missing;
        for (const char* tool : {"grim", "slurp"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                missing << QString::fromLatin1(tool);
        }
        // With only slurp missing, %1 becomes "slurp"; with both missing, it becomes the
        // translated phrase "grim and slurp". Tool names by themselves are not translated.
        if (!missing.isEmpty())
            return tr("sway's screenshot portal (xdg-desktop-portal-wlr) takes pictures with grim "
                      "and lets you drag an area with slurp, and this system lacks %1. Install "
                      "both (sudo apt install grim slurp) and capture again.")
                .arg(missing.size() > 1 ? tr("grim and slurp") : missing.first());
        // A file that does not exist yet is no obstacle and passes. A folder of that name, or a
        // file this user may not write, is reported, and the one arg() fills both places marked
        // %1.
        const QFileInfo out(wlrootsOutputFile());
        if (out.exists() && (!out.isFile() || !out.isWritable()))
            return tr("sway's screenshot portal writes every picture to %1, and it cannot write "
                      "there: something else is in its place. Remove %1 (it may belong to "
                      "another user) and capture again.")
                .arg(out.filePath());
    }
    return tr("The desktop's screenshot service failed to take the picture; it may have stopped "
              "or crashed. Try again.") +
           u' ' + installHint(desktop);
}

QString PortalFailure::unreadable(const QString& path, const QString& reason)
{
    // Both values go in with a single arg() call, so a path that itself contains "%2" is not
    // filled in with the reason, as it would be with two chained calls.
    return tr("The desktop wrote the screenshot to %1, but Kerbo cannot read it (%2). Try "
              "again; if it keeps failing, check that the folder is not full.")
        .arg(path, reason);
}

QString PortalFailure::wlrootsOutputFile()
{
    return QStringLiteral("/tmp/out.png");
}

// Asks the permission store over the session bus and blocks the caller while it waits, two seconds
// at most. True needs a recorded "no"; whatever goes wrong counts as not denied, so failed() moves
// on to its other explanations.
bool PortalFailure::deniedBefore()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.impl.portal.PermissionStore"),
        QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"),
        QStringLiteral("org.freedesktop.impl.portal.PermissionStore"), QStringLiteral("Lookup"));
    call << kPermissionTable << kPermissionId;
    // The store answers at once; a store that hangs only loses the hint.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    // Covers an error reply, a timeout and a reply with no arguments, so first() below always has
    // an element to return.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // The reply's first argument maps application ids to lists of permission strings. Qt delivers
    // such a map still packed as a QDBusArgument, and the >> operator unpacks it.
    QMap<QString, QStringList> permissions;
    reply.arguments().first().value<QDBusArgument>() >> permissions;
    // value() gives an empty list for an id with no entry, so a question never answered reads as
    // not denied.
    return permissions.value(QString()).contains(QStringLiteral("no"));
}
