// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kerbo::utf8 {

// Code points of a UTF-8 text; every malformed sequence becomes one U+FFFD.
std::vector<char32_t> decode(std::string_view text);

void append(std::string& out, char32_t codePoint);

// The same text with every malformed sequence replaced by U+FFFD, so it is safe to store and
// to put into a page that declares UTF-8.
std::string sanitize(std::string_view text);

// A Latin-1 text as UTF-8: every byte is the code point of the same value.
std::string fromLatin1(std::string_view text);

// Number of code points, counting malformed sequences as one each.
std::size_t length(std::string_view text);

} // namespace kerbo::utf8
