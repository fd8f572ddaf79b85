// SPDX-License-Identifier: GPL-3.0-or-later
#include "installpath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace InstallPath {

namespace {
bool isInside(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + '/');
}
} // namespace

std::optional<QString> normalized(const QString& relativePath)
{
    if (relativePath.startsWith(QLatin1Char('/')) || relativePath.contains(QChar(0)))
        return std::nullopt;
    QStringList parts;
    for (const QString& part : relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (parts.isEmpty())
                return std::nullopt;
            parts.removeLast();
            continue;
        }
        parts << part;
    }
    return parts.join(QLatin1Char('/'));
}

std::optional<QString> resolve(const QString& baseDir, const QString& relativePath)
{
    const std::optional<QString> plain = normalized(relativePath);
    const QString root = QFileInfo(baseDir).canonicalFilePath();
    if (!plain || root.isEmpty())
        return std::nullopt;
    const QString target = plain->isEmpty() ? root : root + '/' + *plain;

    // What already exists of the path must really be inside: the deepest existing part is
    // followed through every link on its way. The parts below it are made anew, inside.
    QString existing = target;
    while (!QFileInfo(existing).isSymLink() && !QFileInfo::exists(existing) && existing != root)
        existing = QFileInfo(existing).path();
    const QString real = QFileInfo(existing).canonicalFilePath();
    // A link that leads nowhere has no real path: it could still be written through.
    if (real.isEmpty() || !isInside(real, root))
        return std::nullopt;
    return target;
}

} // namespace InstallPath
