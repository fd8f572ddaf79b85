#include "codec.h"

#include <boost/uuid/detail/md5.hpp>
#include <sodium.h>

namespace kerbo::codec {

namespace {

// 0-63 for the standard alphabet, 64 for anything else.
struct Base64Table
{
    unsigned char value[256];
    constexpr Base64Table()
        : value()
    {
        for (int i = 0; i < 256; ++i) {
            value[i] = 64;
        }
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i) {
            value[static_cast<unsigned char>(alphabet[i])] = static_cast<unsigned char>(i);
        }
    }
};

constexpr Base64Table kBase64;

} // namespace

// A table-driven decoder: uploads are megabytes of Base64, and libsodium's constant-time
// decoder (meant for secrets) is several times slower than the rest of an upload's checks.
std::optional<std::string> base64Decode(std::string_view text)
{
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::string out(text.size() / 4 * 3 - padding, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t o = 0;
    const std::size_t quads = text.size() / 4;
    for (std::size_t q = 0; q < quads; ++q, in += 4) {
        const bool last = q + 1 == quads;
        const unsigned a = kBase64.value[in[0]];
        const unsigned b = kBase64.value[in[1]];
        const unsigned c = last && padding == 2 ? 0 : kBase64.value[in[2]];
        const unsigned d = last && padding >= 1 ? 0 : kBase64.value[in[3]];
        if ((a | b | c | d) & 64) {
            return std::nullopt;
        }
        const unsigned triple = (a << 18) | (b << 12) | (c << 6) | d;
        out[o++] = static_cast<char>(triple >> 16);
        if (!last || padding < 2) {
            out[o++] = static_cast<char>((triple >> 8) & 0xFF);
        }
        if (!last || padding < 1) {
            out[o++] = static_cast<char>(triple & 0xFF);
        } else if ((padding == 1 && (c & 0x03)) || (padding == 2 && (b & 0x0F))) {
            // Bits after the last byte must be zero, or two texts would decode alike.
            return std::nullopt;
        }
    }
    return out;
}

std::string base64Encode(std::string_view bytes)
{
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);
    return out;
}

std::string base64UrlEncode(std::string_view bytes)
{
    std::string out(
        sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    out.resize(out.size() - 1);
    return out;
}

std::string hexEncode(std::string_view bytes)
{
    std::string out(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                   bytes.size());
    out.resize(out.size() - 1);
    return out;
}

std::optional<std::string> hexDecode(std::string_view text)
{
    std::string out(text.size() / 2, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    if (text.size() % 2 != 0 ||
        sodium_hex2bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                       text.size(), nullptr, &length, &end) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

std::string asciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string md5Hex(std::string_view bytes)
{
    boost::uuids::detail::md5 md5;
    md5.process_bytes(bytes.data(), bytes.size());
    boost::uuids::detail::md5::digest_type digest;
    md5.get_digest(digest);
    // This implementation hands out the digest as four numbers whose bytes, most significant
    // first, make the standard digest, whatever the machine's byte order.
    std::string standard;
    for (unsigned int word : digest) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            standard += static_cast<char>((word >> shift) & 0xFF);
        }
    }
    return hexEncode(standard);
}

} // namespace kerbo::codec
