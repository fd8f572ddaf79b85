#include "globalautorun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

bool GlobalAutorun::enable()
{
    return enable(QCoreApplication::applicationFilePath());
}

bool GlobalAutorun::enable(const QString& programPath)
{
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;

    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Kerbo\n"
                                         "Comment=Capture the screen, annotate it and share it\n"
                                         "Exec=%1\n"
                                         "Icon=kerbo\n"
                                         "Terminal=false\n"
                                         "StartupNotify=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execValue(programPath));
    // Written aside and renamed into place, so a desktop logging in never reads half an entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(entry.toUtf8());
    return file.commit();
}

bool GlobalAutorun::disable()
{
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
