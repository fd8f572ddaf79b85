// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

namespace kerbo {

struct Invocation;

// `kerbo-server migrate`: copies a SQLite service into an empty PostgreSQL database and
// checks the copy. Returns the exit status.
int runMigrate(const Invocation& invocation, std::ostream& out, std::ostream& err);

} // namespace kerbo
