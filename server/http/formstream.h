// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kerbo {

// Reads an application/x-www-form-urlencoded text that arrives in pieces, with the rules of
// FormData ("+" read as a space, a malformed escape makes the whole text invalid), and hands
// out each field's decoded value in pieces as they come, so a large value is never held twice.
class FormStream
{
public:
    // A decoded piece of the value of `key`, `end` once the field is complete. Returning false
    // stops the reading.
    using Sink = std::function<bool(const std::string& key, std::string_view piece, bool end)>;

    explicit FormStream(Sink sink)
        : m_sink(std::move(sink))
    {}

    // False when the text is malformed or the sink stopped the reading.
    bool feed(std::string_view text);
    // The text has ended.
    bool finish();

private:
    bool endPair();
    bool flushValue(bool end);
    bool decodeEscape(char c, std::string& into);

    // Keys are names the service knows; anything longer is not one of them.
    static constexpr std::size_t kMaxKeyBytes = 256;

    Sink m_sink;
    std::string m_key;
    std::string m_value; // decoded, not yet handed out
    bool m_inValue = false;
    bool m_pairStarted = false;
    int m_escape = 0; // hex digits still expected after a "%"
    int m_high = 0;
    bool m_malformed = false;
    bool m_stopped = false;
};

} // namespace kerbo
