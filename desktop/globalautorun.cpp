// SPDX-License-Identifier: GPL-3.0-or-later
#include "globalautorun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

bool s_leftAlone = false;

// The keys Kerbo writes and owns; anything else in the entry belongs to whoever wrote it.
const QStringList& ownKeys()
{
    static const QStringList keys{
        QStringLiteral("Type"),          QStringLiteral("Name"), QStringLiteral("Comment"),
        QStringLiteral("Exec"),          QStringLiteral("Icon"), QStringLiteral("Terminal"),
        QStringLiteral("StartupNotify"),
    };
    return keys;
}

const QString kHidden = QStringLiteral("Hidden");
const QString kGnomeEnabled = QStringLiteral("X-GNOME-Autostart-enabled");

// The key of a "Key=Value" line, locale included ("Name[de]"); empty for other lines (groups,
// comments, blank lines).
QString keyOf(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (line.startsWith(u'#') || line.startsWith(u'[') || equals <= 0)
        return QString();
    return line.left(equals).trimmed();
}

QString valueOf(const QString& line)
{
    return line.mid(line.indexOf(u'=') + 1).trimmed();
}

QStringList readEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void GlobalAutorun::setLeftAlone(bool leftAlone)
{
    s_leftAlone = leftAlone;
}

bool GlobalAutorun::isLeftAlone()
{
    return s_leftAlone;
}

bool GlobalAutorun::enable(DesktopChoice choice)
{
    if (s_leftAlone)
        return true;
    return enable(QCoreApplication::applicationFilePath(), choice);
}

bool GlobalAutorun::enable(const QString& programPath, DesktopChoice choice)
{
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;

    const QStringList own{
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=Kerbo"),
        QStringLiteral("Comment=Capture the screen, annotate it and share it"),
        QStringLiteral("Exec=") + execValue(programPath),
        QStringLiteral("Icon=kerbo"),
        QStringLiteral("Terminal=false"),
        QStringLiteral("StartupNotify=false"),
    };
    // Kerbo's keys first, in its order; then what else the desktop keeps in the main group,
    // with the desktop's choice as it stands unless the user overrides it; then any further
    // groups (actions, say) as they were.
    QStringList entry{QStringLiteral("[Desktop Entry]")};
    entry += own;
    QStringList rest;
    // Where the entry has GNOME's switch; a desktop that wrote it twice means the last one.
    qsizetype gnomeLine = -1;
    bool inMainGroup = false;
    for (const QString& line : readEntry(path)) {
        if (line.startsWith(u'[')) {
            inMainGroup = line.trimmed() == QLatin1String("[Desktop Entry]");
            if (inMainGroup)
                continue;
        }
        if (!inMainGroup) {
            rest << line;
            continue;
        }
        const QString key = keyOf(line);
        if (ownKeys().contains(key))
            continue;
        if (choice == DesktopChoice::Override && key == kHidden)
            continue;
        if (key == kGnomeEnabled) {
            const QString kept =
                choice == DesktopChoice::Override ? kGnomeEnabled + QStringLiteral("=true") : line;
            if (gnomeLine >= 0) {
                entry[gnomeLine] = kept;
            } else {
                gnomeLine = entry.size();
                entry << kept;
            }
            continue;
        }
        if (!line.trimmed().isEmpty())
            entry << line;
    }
    if (gnomeLine < 0)
        entry << kGnomeEnabled + QStringLiteral("=true");
    if (!rest.isEmpty())
        entry << QString() << rest;

    // Written aside and renamed into place, so a desktop logging in never reads half an entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write((entry.join(u'\n') + u'\n').toUtf8());
    return file.commit();
}

bool GlobalAutorun::isDisabledByDesktop()
{
    // A key written twice counts with its last value, as the desktops read it.
    bool hidden = false;
    bool gnomeDisabled = false;
    bool inMainGroup = false;
    for (const QString& line : readEntry(entryPath())) {
        if (line.startsWith(u'['))
            inMainGroup = line.trimmed() == QLatin1String("[Desktop Entry]");
        const QString key = keyOf(line);
        if (inMainGroup && key == kHidden)
            hidden = valueOf(line) == QLatin1String("true");
        else if (inMainGroup && key == kGnomeEnabled)
            gnomeDisabled = valueOf(line) == QLatin1String("false");
    }
    return hidden || gnomeDisabled;
}

bool GlobalAutorun::disable()
{
    if (s_leftAlone)
        return true;
    QFile entry(entryPath());
    return !entry.exists() || entry.remove();
}

QString GlobalAutorun::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/KerboQt.desktop");
}

QString GlobalAutorun::execValue(const QString& programPath)
{
    // Two layers, applied in this order: the Exec line's own quoting of one argument (inside
    // double quotes, ", `, $ and \ take a backslash; % is the field-code escape), then the
    // string escapes every value of the file goes through (\\, \n, \t, \r).
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';

    QString value;
    for (const QChar c : quoted) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}
