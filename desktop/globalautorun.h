// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// Start at log-in through the freedesktop autostart entry
// $XDG_CONFIG_HOME/autostart/KerboQt.desktop, which every X11 desktop reads.
class GlobalAutorun : public QObject
{
    Q_OBJECT

public:
    GlobalAutorun() = delete;

    // What becomes of a desktop's own "do not start this" in the entry (Hidden=true,
    // X-GNOME-Autostart-enabled=false, as the desktop's start-up settings write them).
    enum class DesktopChoice { Keep, Override };

    // Writes the entry for this program's executable: the Exec line follows a moved
    // installation, Kerbo's own keys are set again, and every key a desktop added stays. With
    // Keep a desktop's "do not start" holds; Override turns start at log-in on against it, for
    // a user who asks for it in Kerbo's settings. False when the entry could not be written.
    static bool enable(DesktopChoice choice = DesktopChoice::Keep);
    static bool enable(const QString& programPath, DesktopChoice choice = DesktopChoice::Keep);
    // The entry is there, but the desktop has been told not to start it.
    static bool isDisabledByDesktop();
    // Removes the entry; no entry is no error. False only when one is there and stays.
    static bool disable();

    // A Kerbo run from its build folder leaves start at log-in alone: enable() and disable()
    // then neither write nor remove the entry, whatever the settings say.
    static void setLeftAlone(bool leftAlone);
    static bool isLeftAlone();

    static QString entryPath();
    // The Exec value that starts programPath with no arguments, escaped for the entry file.
    static QString execValue(const QString& programPath);
};
