// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kerbo {

// Writes an XML document of nested elements with text. The output is pure ASCII: every other
// character becomes a character reference, because the client reads replies as Latin-1 and would
// otherwise garble any UTF-8 text.
class XmlWriter
{
public:
    explicit XmlWriter(std::string_view root);

    XmlWriter& open(std::string_view name);
    XmlWriter& close();
    XmlWriter& element(std::string_view name, std::string_view text);
    XmlWriter& element(std::string_view name, long long number);

    // Closes every element still open and returns the document.
    std::string finish();

    static std::string escape(std::string_view text);

private:
    std::string m_out;
    std::vector<std::string> m_open;
};

} // namespace kerbo
