// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The paths of an update script, relative to the installation directory.
namespace InstallPath {

// relativePath made plain ("./a//b" gives "a/b", "a/../b" gives "b"), or nullopt when it
// climbs out or is absolute.
std::optional<QString> normalized(const QString& relativePath);

} // namespace InstallPath
