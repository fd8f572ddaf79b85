// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngvalidator.h"

#include <memory>
#include <spng.h>
#include <vector>

namespace kerbo {

namespace {

// Lets unique_ptr free the context on every return path of the check.
struct ContextFree
{
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

PngCheck refuse(PngCheck::Result result, int rc)
{
    PngCheck check;
    check.result = result;
    check.detail = spng_strerror(rc);
    return check;
}

// Separates a picture that is too big from one that is broken. Running out of memory counts as too
// big, since it says nothing against the file's form.
bool isLimitError(int rc)
{
    return rc == SPNG_EUSER_WIDTH || rc == SPNG_EUSER_HEIGHT || rc == SPNG_ECHUNK_LIMITS ||
           rc == SPNG_EMEM;
}

} // namespace

PngCheck PngValidator::check(std::string_view bytes) const
{
    std::unique_ptr<spng_ctx, ContextFree> ctx(spng_ctx_new(0));
    if (!ctx) {
        return refuse(PngCheck::Result::TooLarge, SPNG_EMEM);
    }
    // Set before the first read, so that the header and every chunk are already held to the
    // limits.
    spng_set_image_limits(ctx.get(), m_limits.maxWidth, m_limits.maxHeight);
    spng_set_chunk_limits(ctx.get(), m_limits.maxChunkBytes, m_limits.maxCachedChunkBytes);
    // A corrupt side chunk makes the file damaged, not just the chunk.
    spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());

    spng_ihdr ihdr{};
    int rc = spng_get_ihdr(ctx.get(), &ihdr);
    if (rc != 0) {
        return refuse(isLimitError(rc) ? PngCheck::Result::TooLarge : PngCheck::Result::NotPng, rc);
    }
    // Both sides can be within their limits and the area still too large: 16384 x 16384 is
    // 268,435,456 pixels against a default of 100,000,000. The product is taken in 64 bits so that
    // it cannot wrap. The width code only supplies the detail text.
    if (std::uint64_t(ihdr.width) * ihdr.height > m_limits.maxPixels) {
        return refuse(PngCheck::Result::TooLarge, SPNG_EUSER_WIDTH);
    }
    std::size_t imageSize = 0;
    rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_PNG, &imageSize);
    if (rc == 0) {
        // In progressive mode this call only prepares the decoding, so it needs no output buffer;
        // the pixels come row by row below.
        rc = spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_DECODE_PROGRESSIVE);
    }
    if (rc != 0) {
        return refuse(isLimitError(rc) ? PngCheck::Result::TooLarge : PngCheck::Result::NotPng, rc);
    }
    // One row's bytes: an 8-bit RGB picture of 100 x 50 has 15,000 bytes, so 300 per row. A height
    // of zero was already refused with the header.
    std::vector<unsigned char> row(imageSize / ihdr.height);
    do {
        // Each row overwrites the last, as only the success of decoding matters. SPNG_EOI arrives
        // with the final row and is the one good way out of the loop.
        rc = spng_decode_row(ctx.get(), row.data(), row.size());
    } while (rc == 0);
    if (rc != SPNG_EOI) {
        return refuse(isLimitError(rc) ? PngCheck::Result::TooLarge : PngCheck::Result::NotPng, rc);
    }
    // Reads the chunks after the pixels up to IEND, so a file cut short is not taken as whole.
    rc = spng_decode_chunks(ctx.get());
    if (rc != 0) {
        return refuse(isLimitError(rc) ? PngCheck::Result::TooLarge : PngCheck::Result::NotPng, rc);
    }
    // Width and height are filled in only here; a refused picture keeps them at 0.
    PngCheck check;
    check.result = PngCheck::Result::Valid;
    check.width = ihdr.width;
    check.height = ihdr.height;
    return check;
}

} // namespace kerbo
