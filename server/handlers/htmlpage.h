// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kerbo {

std::string htmlEscape(std::string_view text);
// "2026-12-18 20:41 UTC"
std::string formatTime(std::int64_t seconds);
// A redirect after a form: the browser asks for `location` with GET.
HttpResponse seeOther(const std::string& location);

// The frame every page shares: a header with the service name, the content and a footer, with
// the one style sheet of the service (no inline style or script, so a strict policy holds).
// `headHtml` goes at the end of the head (a script of the service's own).
HttpResponse htmlPage(int status, std::string_view title, std::string_view contentHtml,
                      std::string_view headHtml = {});

// The style sheet served at /style.css.
std::string_view styleSheet();

} // namespace kerbo
