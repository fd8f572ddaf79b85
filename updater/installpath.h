// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Where a path of the update script lands in the installation directory. A path must stay
// inside it: not absolute, not climbing out with "..", and not leading out through a symbolic
// link that is already in the directory.
namespace InstallPath {

// The absolute path that relativePath names under baseDir, made plain (no ".", "..", or
// doubled "/"); nullopt when it would lie outside baseDir. The plain path is the one to use,
// so "a/../b" writes b even when a is a link.
std::optional<QString> resolve(const QString& baseDir, const QString& relativePath);

// relativePath made plain ("./a//b" gives "a/b"), or nullopt when it climbs out or is absolute.
std::optional<QString> normalized(const QString& relativePath);

} // namespace InstallPath
