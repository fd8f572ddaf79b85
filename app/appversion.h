// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Kerbo's own version number (the build option KERBO_APP_VERSION): what --version prints, what
// the newest version on the service is compared with, and what the Updater updates from.
int appVersion();
// What the user reads: the package's version beside that number, "1.1.0 (110)".
const char* appVersionText();
