// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec.h"

#include <boost/uuid/detail/md5.hpp>
#include <sodium.h>

namespace kerbo::codec {

namespace {

// 0-63 for the standard alphabet, 64 for anything else.
struct Base64Table
{
    // One entry for each possible byte, so a lookup with an unsigned char needs no range check.
    unsigned char value[256];
    constexpr Base64Table()
        : value()
    {
        for (int i = 0; i < 256; ++i) {
            // 64 is the first value beyond six bits, so a single bit marks a character as invalid.
            value[i] = 64;
        }
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i) {
            value[static_cast<unsigned char>(alphabet[i])] = static_cast<unsigned char>(i);
        }
    }
};

// Filled at compile time, so decoding pays nothing to set it up.
constexpr Base64Table kBase64;

} // namespace

// A table-driven decoder: uploads are megabytes of Base64, and libsodium's constant-time
// decoder (meant for secrets) is several times slower than the rest of an upload's checks.
bool Base64Decoder::decodeGroup(const unsigned char* in, std::string& out)
{
    if (m_ended) {
        return false; // text after the padding
    }
    // Padding is recognised only in the last one or two places. An = anywhere else goes through
    // the table and comes out as 64, so AB=C and A=== are both refused.
    const bool pad2 = in[2] == '=' && in[3] == '=';
    const bool pad1 = !pad2 && in[3] == '=';
    const unsigned a = kBase64.value[in[0]];
    const unsigned b = kBase64.value[in[1]];
    const unsigned c = pad2 ? 0 : kBase64.value[in[2]];
    const unsigned d = pad1 || pad2 ? 0 : kBase64.value[in[3]];
    // Valid values stay below 64, so one test of the combined bits covers all four characters.
    if ((a | b | c | d) & 64) {
        return false;
    }
    // Four 6-bit values make 24 bits, written as three bytes. TWFu gives 19, 22, 5 and 46, which
    // join to 0x4D616E, the text Man.
    const unsigned triple = (a << 18) | (b << 12) | (c << 6) | d;
    out += static_cast<char>(triple >> 16);
    if (pad2) {
        // Bits after the last byte must be zero, or two texts would decode alike.
        m_ended = true;
        // TQ== passes because Q is 16 and its low four bits are zero; TR== fails because R is 17.
        // The byte is already in `out` by then, so a caller must discard the output on false.
        return (b & 0x0F) == 0;
    }
    out += static_cast<char>((triple >> 8) & 0xFF);
    if (pad1) {
        m_ended = true;
        // Here two bits are left over: TWE= passes with E as 4, TWF= fails with F as 5.
        return (c & 0x03) == 0;
    }
    out += static_cast<char>(triple & 0xFF);
    return true;
}

// A failure is final: later pieces are refused without being looked at. `out` may then hold the
// bytes of groups decoded before the bad one.
bool Base64Decoder::feed(std::string_view text, std::string& out)
{
    if (m_failed) {
        return false;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t size = text.size();
    // Completes a group that an earlier piece left open. With the pieces TW and FuTQ==, the first
    // leaves two characters in the carry; the second fills it up to TWFu, and TQ== is then decoded
    // straight from the input.
    while (m_carried > 0 && m_carried < 4 && size > 0) {
        m_carry[m_carried++] = *in++;
        --size;
    }
    if (m_carried == 4) {
        m_carried = 0;
        if (!decodeGroup(m_carry, out)) {
            m_failed = true;
            return false;
        }
    }
    // Whole groups are decoded in place, without passing through the carry.
    for (; size >= 4; in += 4, size -= 4) {
        if (!decodeGroup(in, out)) {
            m_failed = true;
            return false;
        }
    }
    // At most three characters are left. If there are any, the carry is empty, because an open
    // group was either completed above or used up the whole piece. The index therefore stays
    // within the four bytes.
    for (; size > 0; --size) {
        m_carry[m_carried++] = *in++;
    }
    return true;
}

bool Base64Decoder::finish() const
{
    // Characters still in the carry mean that the text broke off inside a group. A decoder that
    // was fed nothing counts as valid.
    return !m_failed && m_carried == 0;
}

std::optional<std::string> base64Decode(std::string_view text)
{
    // Refuses a wrong length before allocating or decoding anything. An empty text passes and
    // gives an empty string, not nullopt.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    Base64Decoder decoder;
    if (!decoder.feed(text, out) || !decoder.finish()) {
        return std::nullopt;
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
    // Drops the NUL counted by the macro. Without padding the length varies with the input: one
    // byte gives two characters, three bytes give four.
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
    // Half of an odd length rounds down, so an unpaired digit is refused before libsodium sees the
    // text.
    if (text.size() % 2 != 0 ||
        sodium_hex2bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                       text.size(), nullptr, &length, &end) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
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
