// SPDX-License-Identifier: GPL-3.0-or-later
#include "xmlwriter.h"

#include "utf8.h"

namespace kerbo {

XmlWriter::XmlWriter(std::string_view root)
{
    m_out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    open(root);
}

XmlWriter& XmlWriter::open(std::string_view name)
{
    m_out += '<';
    m_out += name;
    m_out += '>';
    m_open.emplace_back(name);
    return *this;
}

XmlWriter& XmlWriter::close()
{
    if (!m_open.empty()) {
        m_out += "</";
        m_out += m_open.back();
        m_out += '>';
        m_open.pop_back();
    }
    return *this;
}

XmlWriter& XmlWriter::element(std::string_view name, std::string_view text)
{
    open(name);
    m_out += escape(text);
    return close();
}

XmlWriter& XmlWriter::element(std::string_view name, long long number)
{
    return element(name, std::to_string(number));
}

std::string XmlWriter::finish()
{
    while (!m_open.empty()) {
        close();
    }
    m_out += '\n';
    return std::move(m_out);
}

std::string XmlWriter::escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : utf8::decode(text)) {
        switch (cp) {
        case '<':
            out += "&lt;";
            continue;
        case '>':
            out += "&gt;";
            continue;
        case '&':
            out += "&amp;";
            continue;
        case '"':
            out += "&quot;";
            continue;
        case '\'':
            out += "&apos;";
            continue;
        default:
            break;
        }
        // Control characters other than tab and line breaks are not allowed in XML 1.0, not even
        // as references; they become the replacement character.
        const bool allowedControl = cp == '\t' || cp == '\n' || cp == '\r';
        if ((cp < 0x20 && !allowedControl) || cp == 0xFFFE || cp == 0xFFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80 && cp != '\r') {
            out += static_cast<char>(cp);
        } else {
            // A literal CR would be normalised away by the reader; the reference keeps it.
            out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ';';
        }
    }
    return out;
}

} // namespace kerbo
