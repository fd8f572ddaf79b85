// SPDX-License-Identifier: GPL-3.0-or-later
#include "formencoder.h"

#include <array>

namespace {
// Percent-encodes form fields into one growing buffer: both add() overloads end in
// appendEncoded(), which looks each byte up in a table built at compile time and writes it as one
// character or three.
constexpr std::array<bool, 256> unreservedTable()
{
    std::array<bool, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] = true;
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = true;
    for (int c = '0'; c <= '9'; ++c)
        table[c] = true;
    table['-'] = table['.'] = table['_'] = table['~'] = true;
    return table;
}
constexpr std::array<bool, 256> s_unreserved = unreservedTable();
constexpr char s_hex[] = "0123456789ABCDEF";
} // namespace

void FormEncoder::appendEncoded(QByteArray& out, QByteArrayView bytes)
{
    // Sized exactly before writing, so a multi-megabyte value costs one allocation and no
    // slack, and the copy loop never checks for room.
    qsizetype length = 0;
    for (const char ch : bytes)
        length += s_unreserved[static_cast<unsigned char>(ch)] ? 1 : 3;
    const qsizetype start = out.size();
    out.resize(start + length);
    // Taken only after resize(), which may move the buffer.
    char* dst = out.data() + start;
    // For example "+" (0x2B) becomes "%2B": the high half gives 2, the low half 11, which is "B".
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (s_unreserved[c]) {
            *dst++ = ch;
        } else {
            *dst++ = '%';
            *dst++ = s_hex[c >> 4];
            *dst++ = s_hex[c & 0xF];
        }
    }
}

void FormEncoder::add(QByteArrayView key, const QString& value)
{
    // The temporary UTF-8 bytes live until this call returns, so the view stays valid.
    add(key, QByteArrayView(value.toUtf8()));
}

void FormEncoder::add(QByteArrayView key, QByteArrayView value)
{
    // Even an empty key and value leave "=" behind, so the next pair still gets its "&".
    if (!m_encoded.isEmpty())
        m_encoded.append('&');
    appendEncoded(m_encoded, key);
    m_encoded.append('=');
    appendEncoded(m_encoded, value);
}

void FormEncoder::reserve(qsizetype bytes)
{
    m_encoded.reserve(bytes);
}
