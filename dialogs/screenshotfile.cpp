// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenshotfile.h"

#include "pngencoder.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>

QString ScreenshotFile::proposedPath(const QString& folder, const QDateTime& now)
{
    QString path = folder;
    if (!path.isEmpty())
        path += QLatin1Char('/');
    return path + QLatin1String("Screenshot_") + now.toString(QStringLiteral("yyyy-MM-dd_hh-mm")) +
           QLatin1String(".png");
}

QString ScreenshotFile::defaultFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

QString ScreenshotFile::withPngSuffix(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1String(".png");
}

QString ScreenshotFile::write(const QPixmap& picture, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The upload's encoder: a whole screen is written in a fraction of the time Qt's own
    // PNG writer takes, and the file is the same picture the service would get.
    const QByteArray png = PngEncoder::encode(picture.toImage());
    if (png.isEmpty()) {
        file.cancelWriting();
        return QObject::tr("The picture could not be encoded as PNG.");
    }
    if (file.write(png) != png.size() || !file.commit())
        return file.errorString();
    return QString();
}
