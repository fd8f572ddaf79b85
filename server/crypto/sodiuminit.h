// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kerbo {

// Initialises libsodium once; safe to call from any thread, any number of times.
void ensureSodium();

} // namespace kerbo
