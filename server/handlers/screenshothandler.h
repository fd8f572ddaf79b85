// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

namespace kerbo {

class Store;

// GET /s/{id} (the page of an uploaded screenshot) and /s/{id}.png (the picture).
class ScreenshotHandler
{
public:
    static constexpr std::string_view kPrefix = "/s/";

    explicit ScreenshotHandler(Store& store)
        : m_store(store)
    {}

    HttpResponse handle(const HttpRequest& request);

private:
    Store& m_store;
};

} // namespace kerbo
