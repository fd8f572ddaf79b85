#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kerbo::codec {

// Standard-alphabet Base64 with "=" padding, no line breaks and nothing else; any other text
// is rejected.
std::optional<std::string> base64Decode(std::string_view text);
std::string base64Encode(std::string_view bytes);

std::string hexEncode(std::string_view bytes);
std::optional<std::string> hexDecode(std::string_view text);

// URL- and file-name-safe Base64 without padding.
std::string base64UrlEncode(std::string_view bytes);

std::string asciiLower(std::string_view text);

// Lowercase hex MD5 of the bytes: what the client sends in place of a typed password.
std::string md5Hex(std::string_view bytes);

} // namespace kerbo::codec
