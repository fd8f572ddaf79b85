// SPDX-License-Identifier: GPL-3.0-or-later
#include "formdata.h"

#include "codec.h"

namespace kerbo {

// Splits form text at each "&" and then at the first "=", decodes both sides and keeps the pairs
// in a map. A single bad escape in a key or a value makes the whole parse fail.
std::optional<std::string> FormData::decodeComponent(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Copies the run up to the next escape in one go; Base64 pictures are long runs.
        const std::size_t special = text.find_first_of(plusIsSpace ? "%+" : "%", i);
        const std::size_t end = special == std::string_view::npos ? text.size() : special;
        out.append(text.data() + i, end - i);
        i = end;
        if (i >= text.size()) {
            break;
        }
        // Reached only when plusIsSpace is set; otherwise a plus was copied as part of the run.
        if (text[i] == '+') {
            out += ' ';
            ++i;
            continue;
        }
        // Both digits must be present: "%4" has size 2, so 0 + 2 >= 2 refuses it, while "%41"
        // passes and gives 4 * 16 + 1 = 65, an "A".
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = codec::hexDigit(text[i + 1]);
        const int low = codec::hexDigit(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return out;
}

std::optional<FormData> FormData::parse(std::string_view encoded)
{
    FormData form;
    std::size_t start = 0;
    while (start <= encoded.size()) {
        std::size_t end = encoded.find('&', start);
        if (end == std::string_view::npos) {
            end = encoded.size();
        }
        const std::string_view pair = encoded.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            const auto key = decodeComponent(pair.substr(0, eq), true);
            // A key without "=" is kept with an empty value, so has() still finds it.
            const auto value = eq == std::string_view::npos
                                   ? std::optional<std::string>(std::string())
                                   : decodeComponent(pair.substr(eq + 1), true);
            if (!key || !value) {
                return std::nullopt;
            }
            // An existing key is left alone by emplace(): "a=1&a=2" keeps 1.
            form.m_fields.emplace(*key, *value);
        }
        start = end + 1;
    }
    return form;
}

const std::string& FormData::value(const std::string& key) const
{
    // Static, so that the returned reference stays valid for an absent key too.
    static const std::string empty;
    const auto it = m_fields.find(key);
    return it == m_fields.end() ? empty : it->second;
}

} // namespace kerbo
