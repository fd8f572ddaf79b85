/*
 * Converts bytes to and from Base64 and hexadecimal text, and also offers URL-safe Base64, ASCII
 * lower-casing and MD5 digests. The conversions are done by libsodium, which writes into a string
 * sized beforehand that is then cut to its real length. Both decoders give nullopt unless the
 * whole input was consumed, so there are no partial results. The functions share no state and can
 * be called in any order; md5Hex passes its raw digest through hexEncode.
 */
#include "codec.h"

#include <boost/uuid/detail/md5.hpp>
#include <sodium.h>

namespace kerbo::codec {

std::optional<std::string> base64Decode(std::string_view text)
{
    // Room for three bytes per four characters, with three spare for a remainder lost in the
    // division. The 8 characters TWFuTWE= get 9 bytes of room and decode to 5.
    std::string out(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // With `end` given, libsodium reports where it stopped instead of failing on trailing
    // characters, so the comparison is what rejects them.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                          text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

std::string base64Encode(std::string_view bytes)
{
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    // The macro's length includes the terminating NUL that libsodium writes; it must not become
    // part of the string.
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
    // The odd length is tested first, since the halved buffer size has rounded it away.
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
        // Only A to Z change, whatever the locale; the bytes of UTF-8 letters pass through
        // untouched.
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
            // The word 0x0123ABCD appends the bytes 01, 23, AB and CD, in that order.
            standard += static_cast<char>((word >> shift) & 0xFF);
        }
    }
    return hexEncode(standard);
}

} // namespace kerbo::codec
