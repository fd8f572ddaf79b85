// SPDX-License-Identifier: GPL-3.0-or-later
#include "thumbnailmaker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <spng.h>
#include <vector>

namespace kerbo {

namespace {

// Shrinks a PNG to a small PNG by averaging the source pixels that fall on each thumbnail pixel.
// The three public entry points differ just in how they give libspng its input; each then hands
// the context to make(). That checks the header against the limits, decodes row by row into
// RowSums, writes out each thumbnail row once its source rows are in, and passes the finished
// pixels to encode(). A failed step ends as nullopt. The input must stay alive until make()
// returns, because libspng reads from it while decoding.
struct ContextFree
{
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

struct FileClose
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Sums of the picture's pixels that fall on one row of the thumbnail.
class RowSums
{
public:
    explicit RowSums(int width)
        : m_sums(std::size_t(width) * 4)
        , m_counts(std::size_t(width))
    {}

    void add(const unsigned char* rgba, std::uint32_t sourceWidth, int width)
    {
        for (std::uint32_t x = 0; x < sourceWidth; ++x) {
            // Scales the column in 64 bits so the product cannot overflow. From 1000 columns to
            // 320, columns 0 to 3 land on 0 and column 4 on 1 (4 * 320 / 1000 = 1.28). As fit()
            // never widens a picture, no thumbnail column is left without a pixel.
            const std::size_t tx =
                std::size_t(std::uint64_t(x) * std::uint64_t(width) / sourceWidth);
            for (int c = 0; c < 4; ++c) {
                m_sums[tx * 4 + std::size_t(c)] += rgba[std::size_t(x) * 4 + std::size_t(c)];
            }
            ++m_counts[tx];
        }
    }

    // Column 0 gets a pixel from every row added, so its count alone tells whether anything came
    // in since the last emit().
    bool empty() const { return m_counts.empty() || m_counts[0] == 0; }

    // Writes the averages and starts over.
    void emit(unsigned char* out)
    {
        for (std::size_t x = 0; x < m_counts.size(); ++x) {
            // At least 1, so a column without pixels does not divide by zero. Adding n / 2 below
            // rounds to nearest: a sum of 11 over 4 pixels gives 13 / 4 = 3.
            const std::uint64_t n = std::max<std::uint64_t>(m_counts[x], 1);
            for (std::size_t c = 0; c < 4; ++c) {
                out[x * 4 + c] = static_cast<unsigned char>((m_sums[x * 4 + c] + n / 2) / n);
            }
        }
        std::fill(m_sums.begin(), m_sums.end(), 0);
        std::fill(m_counts.begin(), m_counts.end(), 0);
    }

private:
    std::vector<std::uint64_t> m_sums;
    std::vector<std::uint64_t> m_counts;
};

std::optional<std::string> encode(const std::vector<unsigned char>& rgba, int width, int height)
{
    // Screenshots are opaque: without the alpha channel the file is a quarter smaller.
    bool opaque = true;
    // Alpha is every fourth byte, starting at 3. One pixel below 255 ends the scan and keeps the
    // alpha channel for the whole picture.
    for (std::size_t i = 3; i < rgba.size() && opaque; i += 4) {
        opaque = rgba[i] == 255;
    }
    std::vector<unsigned char> pixels;
    if (opaque) {
        pixels.reserve(rgba.size() / 4 * 3);
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            pixels.insert(pixels.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
        }
    }
    const std::vector<unsigned char>& image = opaque ? pixels : rgba;

    std::unique_ptr<spng_ctx, ContextFree> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) {
        return std::nullopt;
    }
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = std::uint32_t(width);
    ihdr.height = std::uint32_t(height);
    ihdr.bit_depth = 8;
    // Has to match the buffer chosen above: SPNG_FMT_PNG below means the pixels are already laid
    // out as this header says, so a 320x200 opaque picture must be exactly 192000 bytes.
    ihdr.color_type = opaque ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(ctx.get(), &ihdr);
    if (spng_encode_image(ctx.get(), image.data(), image.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0) {
        return std::nullopt;
    }
    std::size_t length = 0;
    int error = 0;
    // The buffer belongs to the caller from here on and came from malloc, hence the std::free on
    // both ways out.
    void* buffer = spng_get_png_buffer(ctx.get(), &length, &error);
    if (!buffer || error != 0) {
        std::free(buffer);
        return std::nullopt;
    }
    std::string png(static_cast<const char*>(buffer), length);
    std::free(buffer);
    return png;
}

} // namespace

ThumbnailMaker::Size ThumbnailMaker::fit(int width, int height)
{
    // A size that makes no sense still gives 1x1, so callers never divide by zero or allocate
    // nothing.
    if (width <= 0 || height <= 0) {
        return {1, 1};
    }
    if (width <= kMaxWidth && height <= kMaxHeight) {
        return {width, height};
    }
    // The tighter side decides: 1920x1080 has ratios 0.167 and 0.185, so it becomes 320x180. A
    // very flat 10000x10 would round to a height of 0 and is raised to 1.
    const double scale = std::min(double(kMaxWidth) / width, double(kMaxHeight) / height);
    return {std::max(1, int(width * scale + 0.5)), std::max(1, int(height * scale + 0.5))};
}

std::optional<std::string> ThumbnailMaker::fromBytes(std::string_view png) const
{
    std::unique_ptr<spng_ctx, ContextFree> ctx(spng_ctx_new(0));
    if (!ctx) {
        return std::nullopt;
    }
    spng_set_png_buffer(ctx.get(), png.data(), png.size());
    return make(ctx.get());
}

std::optional<std::string> ThumbnailMaker::fromFile(const std::filesystem::path& file) const
{
    // Declared before the context, so it is destroyed after it and the context never holds a
    // closed file.
    std::unique_ptr<std::FILE, FileClose> in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        return std::nullopt;
    }
    std::unique_ptr<spng_ctx, ContextFree> ctx(spng_ctx_new(0));
    if (!ctx) {
        return std::nullopt;
    }
    spng_set_png_file(ctx.get(), in.get());
    return make(ctx.get());
}

std::optional<std::string>
ThumbnailMaker::fromPieces(const std::function<std::string()>& next) const
{
    // Keeps the current piece and how much of it is used up between calls, since the lengths
    // libspng asks for need not match the pieces.
    struct Reader
    {
        const std::function<std::string()>& next;
        std::string piece;
        std::size_t at = 0;
    } reader{next, {}, 0};
    // Returns 0 only once all `length` bytes are filled. With pieces of 5 and 10 bytes, a request
    // for 8 takes 5 from the first and 3 from the second, and the next request goes on at offset
    // 3.
    const auto read = [](spng_ctx*, void* user, void* dest, std::size_t length) -> int {
        auto& r = *static_cast<Reader*>(user);
        auto* out = static_cast<char*>(dest);
        while (length > 0) {
            if (r.at == r.piece.size()) {
                // An exception must not unwind through libspng's C code, so it becomes an error
                // code and the picture ends as nullopt.
                try {
                    r.piece = r.next();
                } catch (const std::exception&) {
                    return SPNG_IO_ERROR;
                }
                r.at = 0;
                if (r.piece.empty()) {
                    return SPNG_IO_EOF;
                }
            }
            const std::size_t n = std::min(length, r.piece.size() - r.at);
            std::copy_n(r.piece.data() + r.at, n, out);
            r.at += n;
            out += n;
            length -= n;
        }
        return 0;
    };
    std::unique_ptr<spng_ctx, ContextFree> ctx(spng_ctx_new(0));
    if (!ctx || spng_set_png_stream(ctx.get(), read, &reader) != 0) {
        return std::nullopt;
    }
    return make(ctx.get());
}

std::optional<std::string> ThumbnailMaker::make(spng_ctx* ctx) const
{
    // Set before spng_get_ihdr(), which starts the reading, so the limits hold from the first
    // chunk on.
    spng_set_image_limits(ctx, m_limits.maxWidth, m_limits.maxHeight);
    spng_set_chunk_limits(ctx, m_limits.maxChunkBytes, m_limits.maxCachedChunkBytes);
    spng_ihdr ihdr{};
    // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 and pass the check.
    if (spng_get_ihdr(ctx, &ihdr) != 0 || ihdr.width == 0 || ihdr.height == 0 ||
        std::uint64_t(ihdr.width) * ihdr.height > m_limits.maxPixels) {
        return std::nullopt;
    }
    const Size size = fit(int(ihdr.width), int(ihdr.height));
    // With no output buffer and the progressive flag this only prepares the decoder; the pixels
    // come from spng_decode_row().
    if (spng_decode_image(ctx, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_PROGRESSIVE) != 0) {
        return std::nullopt;
    }
    // An interlaced picture comes in seven passes; the last one holds every odd row whole,
    // which is plenty for a thumbnail. A picture of one row has no such pass and takes the
    // rows it has.
    const bool interlaced = ihdr.interlace_method != SPNG_INTERLACE_NONE && ihdr.height > 1;
    const int lastPass = 6;
    // The last pass has rows 1, 3, 5 and so on, which is half the height rounded down: a picture
    // of 5 rows gives 2.
    const std::uint32_t rowsUsed = interlaced ? ihdr.height / 2 : ihdr.height;

    std::vector<unsigned char> row(std::size_t(ihdr.width) * 4);
    std::vector<unsigned char> out(std::size_t(size.width) * std::size_t(size.height) * 4);
    RowSums sums(size.width);
    const std::size_t rowBytes = std::size_t(size.width) * 4;
    // Writes the sums into row `current` and repeats it down to `until` (exclusive), for a
    // picture with fewer rows to give than the thumbnail has.
    const auto emit = [&](int current, int until) {
        sums.emit(&out[std::size_t(current) * rowBytes]);
        for (int r = current + 1; r < until; ++r) {
            std::copy_n(&out[std::size_t(current) * rowBytes], rowBytes,
                        &out[std::size_t(r) * rowBytes]);
        }
    };
    int current = 0;
    std::uint32_t used = 0;
    int rc = 0;
    for (;;) {
        // Asked before decoding, because it describes the row that spng_decode_row() will deliver
        // next.
        spng_row_info info{};
        rc = spng_get_row_info(ctx, &info);
        if (rc != 0) {
            break;
        }
        rc = spng_decode_row(ctx, row.data(), row.size());
        // SPNG_EOI comes together with the last row, so that row is still added before the loop
        // ends.
        if (rc != 0 && rc != SPNG_EOI) {
            break;
        }
        if (!interlaced || info.pass == lastPass) {
            // Going from 1080 rows to 180, rows 0 to 5 land on 0 and row 6 on 1. An interlaced
            // picture of 5 rows gives 2 for 5 thumbnail rows: they land on 0 and 2, so the first
            // is repeated into row 1 and the second down to row 4.
            const int target = int(std::uint64_t(used) * std::uint64_t(size.height) / rowsUsed);
            if (target != current && !sums.empty()) {
                emit(current, target);
            }
            current = target;
            sums.add(row.data(), ihdr.width, size.width);
            ++used;
        }
        if (rc == SPNG_EOI) {
            break;
        }
    }
    // A picture that breaks off, or gives another number of rows than its header promised, yields
    // no half-filled thumbnail.
    if (rc != SPNG_EOI || used != rowsUsed) {
        return std::nullopt;
    }
    // The loop writes a row only when the next one begins, so the last is still waiting here.
    if (!sums.empty()) {
        emit(current, size.height);
    }
    return encode(out, size.width, size.height);
}

} // namespace kerbo
