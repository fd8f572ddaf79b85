// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pngvalidator.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct spng_ctx;

namespace kerbo {

// Makes the small copy of a picture that the gallery shows. The picture is decoded row by row
// and each row is added into the thumbnail's row at once, so making one holds a few rows of
// the picture and the thumbnail itself, whatever the picture's size.
class ThumbnailMaker
{
public:
    static constexpr int kMaxWidth = 320;
    static constexpr int kMaxHeight = 200;

    struct Size
    {
        int width = 0;
        int height = 0;
    };
    // The thumbnail's size for a picture of this size: within the box, the same proportions,
    // never larger than the picture.
    static Size fit(int width, int height);

    explicit ThumbnailMaker(PngLimits limits = {})
        : m_limits(limits)
    {}

    // The thumbnail as PNG, or nullopt when the picture cannot be read.
    std::optional<std::string> fromBytes(std::string_view png) const;
    std::optional<std::string> fromFile(const std::filesystem::path& file) const;
    // From a picture that comes in pieces (each call the next; empty at the end), holding one
    // piece at a time.
    std::optional<std::string> fromPieces(const std::function<std::string()>& next) const;

private:
    std::optional<std::string> make(spng_ctx* ctx) const;

    PngLimits m_limits;
};

} // namespace kerbo
