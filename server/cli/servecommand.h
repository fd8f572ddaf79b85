// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

namespace kerbo {

struct Invocation;

// `kerbo-server serve`: runs the service until SIGINT or SIGTERM. Returns the exit status.
int runServe(const Invocation& invocation, std::ostream& out, std::ostream& err);

} // namespace kerbo
