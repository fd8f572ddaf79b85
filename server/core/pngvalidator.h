// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kerbo {

struct PngLimits
{
    std::uint32_t maxWidth = 16384;
    std::uint32_t maxHeight = 16384;
    std::uint64_t maxPixels = 100'000'000;
    std::size_t maxChunkBytes = 64u << 20;
    // Text, colour profile and other side chunks kept in memory while decoding.
    std::size_t maxCachedChunkBytes = 4u << 20;
};

struct PngCheck
{
    enum class Result { Valid, NotPng, TooLarge };
    Result result = Result::NotPng;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string detail;
};

// Decodes a whole PNG, row by row so that memory stays at a few rows whatever the picture's
// size, and says whether it is a complete, well-formed picture within the limits.
class PngValidator
{
public:
    explicit PngValidator(PngLimits limits = {})
        : m_limits(limits)
    {}

    PngCheck check(std::string_view bytes) const;

private:
    PngLimits m_limits;
};

} // namespace kerbo
