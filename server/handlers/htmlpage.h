// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

#include <string>
#include <string_view>

namespace kerbo {

std::string htmlEscape(std::string_view text);

// The frame every page shares: a header with the service name, the content and a footer, with
// the one style sheet of the service (no inline style or script, so a strict policy holds).
HttpResponse htmlPage(int status, std::string_view title, std::string_view contentHtml);

// The style sheet served at /style.css.
std::string_view styleSheet();

} // namespace kerbo
