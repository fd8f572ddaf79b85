// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kerbo {

// The fields of an application/x-www-form-urlencoded text (a query string or a form body).
// A malformed percent escape makes the whole text invalid rather than silently changing a value.
class FormData
{
public:
    static std::optional<FormData> parse(std::string_view encoded);

    // Decodes one percent-encoded component, "+" read as a space; nullopt when malformed.
    static std::optional<std::string> decodeComponent(std::string_view text, bool plusIsSpace);

    bool has(const std::string& key) const { return m_fields.count(key) != 0; }
    // The first value given for the key, or "" when it is absent.
    const std::string& value(const std::string& key) const;

private:
    std::map<std::string, std::string> m_fields;
};

} // namespace kerbo
