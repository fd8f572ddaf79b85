#include "screenshotfile.h"

#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>

QString ScreenshotFile::proposedPath(const QString& folder, const QDateTime& now)
{
    QString path = folder;
    if (!path.isEmpty())
        path += QLatin1Char('/');
    return path + QLatin1String("Screenshot_") + now.toString(QStringLiteral("yyyy-MM-dd_hh-mm")) +
           QLatin1String(".png");
}

QString ScreenshotFile::write(const QPixmap& picture, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "PNG");
    if (!writer.write(picture.toImage())) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
