// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What Kerbo and the Updater tell each other about a hand-over, beyond the Updater's command
// line: settings keys in the shared scope, and the lock the Updater holds while it runs.
namespace HandOver {

// "false" from the hand-over until the Updater has installed the update, then "true".
inline constexpr char PendingKey[] = "successful_update";
// The version Kerbo handed over for.
inline constexpr char HandedOverVersionKey[] = "update_version";
// The newest version whose hand-over did not install it: never handed over again by itself.
inline constexpr char FailedVersionKey[] = "failed_update";

// Held by the Updater from the moment its window shows until it ends: Kerbo quits for an
// update only once it is taken, and never recovers an installation while it is.
QString runningLockPath();

// Whether the program runs as root. Neither program updates anything then: an installation
// root can write is one the system's packages own. Tests that run as root (a container's only
// user) run the hand-over as a user would.
bool runsAsRoot();
void setRunsAsRootForTesting(bool root);

} // namespace HandOver
