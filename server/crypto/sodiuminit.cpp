// SPDX-License-Identifier: GPL-3.0-or-later
#include "sodiuminit.h"

#include <sodium.h>
#include <stdexcept>

namespace kerbo {

// Runs sodium_init() once through a static local, whose initialisation is thread-safe, and throws
// on every call if it failed.
void ensureSodium()
{
    static const int rc = sodium_init();
    if (rc < 0) {
        throw std::runtime_error("libsodium could not be initialised");
    }
}

} // namespace kerbo
