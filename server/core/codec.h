// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kerbo::codec {

// Standard-alphabet Base64 with "=" padding, no line breaks and nothing else; any other text
// is rejected.
std::optional<std::string> base64Decode(std::string_view text);

// The same decoding for a text that arrives in pieces, split anywhere.
class Base64Decoder
{
public:
    // Appends the bytes of the next piece to `out`; false once the text is not valid Base64.
    bool feed(std::string_view text, std::string& out);
    // The text has ended: whether it was valid as a whole.
    bool finish() const;

private:
    bool decodeGroup(const unsigned char* in, std::string& out);

    unsigned char m_carry[4] = {};
    int m_carried = 0;
    bool m_ended = false;
    bool m_failed = false;
};
std::string base64Encode(std::string_view bytes);

std::string hexEncode(std::string_view bytes);
std::optional<std::string> hexDecode(std::string_view text);

// URL- and file-name-safe Base64 without padding.
std::string base64UrlEncode(std::string_view bytes);

// The value of one hexadecimal digit, either case; -1 for any other character.
int hexDigit(char c);

std::string asciiLower(std::string_view text);

// Lowercase hex MD5 of the bytes: what the client sends in place of a typed password.
std::string md5Hex(std::string_view bytes);

} // namespace kerbo::codec
