// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"

Command::Command() = default;

// Virtual, so that deleting through a Command pointer runs the derived destructor.
Command::~Command() = default;
