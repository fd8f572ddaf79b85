// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Runs Kerbo: the session lock, the embedded images, the application object, the editor window
// in the tray and the event loop; returns the exit code. beforeWindow runs once the application
// object exists and before the translations are loaded and the window is made (the journey test
// points the service at its own server there).
int runKerbo(int argc, char* argv[], const std::function<void()>& beforeWindow = {});
