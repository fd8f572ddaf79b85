// SPDX-License-Identifier: GPL-3.0-or-later
#include "installpath.h"

#include <QStringList>

namespace InstallPath {

// Resolves a path purely as text, without looking at the disk, by pushing and popping its parts.
std::optional<QString> normalized(const QString& relativePath)
{
    if (relativePath.startsWith(QLatin1Char('/')) || relativePath.contains(QChar(0)))
        return std::nullopt;
    QStringList parts;
    for (const QString& part : relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            // "a/../../b" fails here: the first ".." removes "a", the second finds nothing left.
            if (parts.isEmpty())
                return std::nullopt;
            parts.removeLast();
            continue;
        }
        parts << part;
    }
    return parts.join(QLatin1Char('/'));
}

} // namespace InstallPath
