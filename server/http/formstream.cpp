// SPDX-License-Identifier: GPL-3.0-or-later
#include "formstream.h"

#include "codec.h"

namespace kerbo {

// Decodes form text with its state kept between calls, so a piece may end anywhere, even inside an
// escape. Text gathers in the key until "=" and then in the value, which goes to the sink at the
// end of each feed() and, marked as complete, at "&" or finish(). After malformed text or a stop
// from the sink, further calls return false.
bool FormStream::decodeEscape(char c, std::string& into)
{
    const int value = codec::hexDigit(c);
    if (value < 0) {
        m_malformed = true;
        return false;
    }
    // The first digit waits in m_high, possibly until the next feed(): for "%41" it holds 4, and
    // the second digit makes 4 * 16 + 1 = 65.
    if (m_escape == 2) {
        m_high = value;
        m_escape = 1;
        return true;
    }
    into += static_cast<char>(m_high * 16 + value);
    m_escape = 0;
    return true;
}

bool FormStream::flushValue(bool end)
{
    // An empty piece is worth a call only at the end, where the sink must still learn that the
    // field is complete, as for "a=".
    if (m_value.empty() && !end) {
        return true;
    }
    const bool go = m_sink(m_key, m_value, end);
    m_value.clear();
    m_stopped = !go;
    return go;
}

bool FormStream::endPair()
{
    bool go = true;
    // Empty pairs, as in "a=1&&b=2", never reach the sink.
    if (m_pairStarted) {
        go = flushValue(true);
    }
    m_key.clear();
    m_inValue = false;
    m_pairStarted = false;
    return go;
}

bool FormStream::feed(std::string_view text)
{
    if (m_malformed || m_stopped) {
        return false;
    }
    std::size_t i = 0;
    while (i < text.size()) {
        // Chosen anew on each pass, because "=" and "&" change which of the two is being filled.
        std::string& into = m_inValue ? m_value : m_key;
        if (m_escape > 0) {
            if (!decodeEscape(text[i++], into)) {
                return false;
            }
            continue;
        }
        // Copies the run up to the next special character in one go; Base64 pictures are long
        // runs. (A plain loop: find_first_of looks each character up in the set on its own.)
        const bool inValue = m_inValue;
        std::size_t end = i;
        while (end < text.size()) {
            const char c = text[end];
            if (c == '%' || c == '+' || c == '&' || (c == '=' && !inValue)) {
                break;
            }
            ++end;
        }
        if (end > i) {
            m_pairStarted = true;
            into.append(text.data() + i, end - i);
            i = end;
        }
        if (!m_inValue && m_key.size() > kMaxKeyBytes) {
            m_malformed = true;
            return false;
        }
        if (i >= text.size()) {
            break;
        }
        const char c = text[i++];
        if (c == '&') {
            if (!endPair()) {
                return false;
            }
            continue;
        }
        m_pairStarted = true;
        if (c == '=') {
            m_inValue = true;
        } else if (c == '+') {
            into += ' ';
        } else {
            m_escape = 2;
        }
    }
    // Hands out what this piece added to the value; an unfinished key just waits for more text.
    return !m_inValue || flushValue(false);
}

bool FormStream::finish()
{
    if (m_malformed || m_stopped) {
        return false;
    }
    // The text ended inside an escape, such as "%4".
    if (m_escape > 0) {
        m_malformed = true;
        return false;
    }
    return endPair();
}

} // namespace kerbo
