// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcutsnotice.h"

#include "kerbosettings.h"
#include "notice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// `kerbo` when that command on the PATH is this program, else this program's own path.
QString command()
{
    // The canonical path has its symbolic links resolved, so a link on the PATH that leads to this
    // program compares equal to it.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("kerbo"));
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == program)
        return QStringLiteral("kerbo");
    // A path with a space is quoted so that a shell reads it as one word.
    return program.contains(QLatin1Char(' ')) ? QLatin1Char('"') + program + QLatin1Char('"')
                                              : program;
}

} // namespace

QString ShortcutsNotice::shownKey()
{
    // Stored in the user's settings: under another name the note would come up once more for those
    // who have seen it.
    return QStringLiteral("WaylandShortcutsNoticeShown");
}

QString ShortcutsNotice::text()
{
    const QString kerbo = command();
    // One arg() call fills all three places marked %1. The path is escaped because the text is
    // HTML, where a & or < in a folder name would be read as markup.
    return QCoreApplication::translate(
               "ShortcutsNotice",
               "<p>On this desktop (Wayland) only the desktop itself sets keyboard shortcuts, so "
               "Ctrl+Super+D, R and W are not Kerbo's here. Add a custom shortcut in the "
               "desktop's keyboard settings for each command you want on a key:</p>"
               "<p>Capture the screen:<br><tt>%1 --capture screen</tt></p>"
               "<p>Capture a region:<br><tt>%1 --capture region</tt></p>"
               "<p>Capture a window:<br><tt>%1 --capture window</tt></p>"
               "<p>Kerbo's README gives the steps for GNOME, KDE Plasma and sway. The tray menu, "
               "where the desktop shows one, captures as before.</p>")
        .arg(kerbo.toHtmlEscaped());
}

QMessageBox* ShortcutsNotice::createOnce()
{
    KerboSettings* settings = KerboSettings::instance();
    // Any value but "true" counts as not shown yet.
    if (settings->value(shownKey()) == QLatin1String("true"))
        return nullptr;
    QMessageBox* box = Notice::create(QMessageBox::Information, text());
    box->setObjectName(QStringLiteral("ShortcutsNotice"));
    box->setTextFormat(Qt::RichText);
    // Lets the user copy the commands out of the note.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Remembered when the box is made, not when it is closed: the caller has to show the box it
    // gets, as the next call returns null.
    settings->setValue(shownKey(), QStringLiteral("true"));
    return box;
}
