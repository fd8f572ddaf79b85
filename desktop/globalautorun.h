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

    // Writes the entry for this program's executable, replacing any older one (so a moved
    // installation is followed at the next start). False when the entry could not be written.
    static bool enable();
    static bool enable(const QString& programPath);
    // Removes the entry; no entry is no error. False only when one is there and stays.
    static bool disable();

    static QString entryPath();
    // The Exec value that starts programPath with no arguments, escaped for the entry file.
    static QString execValue(const QString& programPath);
};
