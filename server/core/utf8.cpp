// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8.h"

namespace kerbo::utf8 {

namespace {

// Turns UTF-8 into code points and back, replacing malformed input instead of failing. next() is
// the one decoder: decode() collects its results and length() counts them, so the two agree on
// broken text as well. append() is the encoder, which sanitize() feeds from decode() and
// fromLatin1() feeds byte by byte.
constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at `pos` and moves `pos` past it; overlong forms, surrogates and values
// above U+10FFFF are malformed.
char32_t next(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    // The smallest value that needs this many bytes. C0 80 decodes to 0, below 0x80, and so is
    // rejected as overlong.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        // A stray continuation byte or an impossible lead: one byte is skipped so the callers'
        // loops always advance.
        ++pos;
        return kReplacement;
    }
    std::size_t i = pos + 1;
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) {
            // Stops on the byte that did not fit, so it is read again as a start: E2 41 gives
            // U+FFFD and then "A".
            pos = i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    pos = i;
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacement;
    }
    return cp;
}

} // namespace

std::vector<char32_t> decode(std::string_view text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        out.push_back(next(text, pos));
    }
    return out;
}

// Does not check `cp`: surrogates and values above U+10FFFF must be ruled out before, as next()
// does.
void append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string sanitize(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : decode(text)) {
        append(out, cp);
    }
    return out;
}

std::string fromLatin1(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Without the cast a signed char such as E9 would turn into a huge code point; with it, E9
        // becomes C3 A9.
        append(out, static_cast<unsigned char>(c));
    }
    return out;
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        next(text, pos);
        ++count;
    }
    return count;
}

} // namespace kerbo::utf8
