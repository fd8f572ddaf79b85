// SPDX-License-Identifier: GPL-3.0-or-later
#include "handover.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

#include <optional>

namespace {
// Answers whether the process has root's effective rights, unless a test has set the answer, and
// builds the lock file's path in the user's runtime folder.
std::optional<bool> s_root;
}

namespace HandOver {

bool runsAsRoot()
{
    return s_root.value_or(::geteuid() == 0);
}

void setRunsAsRootForTesting(bool root)
{
    s_root = root;
}

QString runningLockPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("KerboUpdater.lock"));
}

} // namespace HandOver
