// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

// Makes a directory that this process cannot write, even as root (which writes any directory
// whatever its mode, but not an immutable one). false when the system allows neither.
inline bool makeReadOnly(const QString& dir)
{
    if (geteuid() != 0)
        return QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    return QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dir}) == 0;
}

// Undoes makeReadOnly, so the directory can be removed.
inline void makeWritable(const QString& dir)
{
    if (geteuid() == 0)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), dir});
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
