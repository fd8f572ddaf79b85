// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the Updater shares with Kerbo beyond its command line: the installation directory it
// updates (its own directory) and the per-user settings scope "Kerbo".
namespace UpdaterEnvironment {

// The directory that holds the Updater and Kerbo, without a trailing "/".
QString installDir();
// Tests run the Updater's classes from their own binary: they name the directory to update.
void setInstallDirForTesting(const QString& dir);

// The service's base address: the user's choice under "ServiceUrl" when it can be used, else
// the built-in one.
QString serviceUrl();

void storeSetting(const QString& key, const QString& value);

} // namespace UpdaterEnvironment
