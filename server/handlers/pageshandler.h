// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

namespace kerbo {

// The fixed pages: the start page, /help, /forgot, and the style sheet.
class PagesHandler
{
public:
    static HttpResponse home(const HttpRequest& request);
    static HttpResponse help(const HttpRequest& request);
    static HttpResponse forgot(const HttpRequest& request);
    static HttpResponse style(const HttpRequest& request);
    static HttpResponse notFound(const HttpRequest& request);
};

} // namespace kerbo
