// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three captures, whichever way they are asked for: the tray, a hot key, the command line
// or the session bus.
enum class CaptureKind { Screen, Region, Window };
