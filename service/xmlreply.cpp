// SPDX-License-Identifier: GPL-3.0-or-later
#include "xmlreply.h"

#include <QByteArrayView>
#include <QXmlStreamReader>

namespace {
template <typename Text> bool nestsTooDeep(const Text& text, int maxDepth)
{
    // The stream reader walks the text once without building anything, so this check costs
    // little even for the largest reply the client accepts.
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth)
                return true;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

bool declaresEncoding(const QByteArray& bytes)
{
    const QByteArray start = bytes.left(256).trimmed();
    if (!start.startsWith("<?xml"))
        return false;
    return start.left(start.indexOf("?>")).contains("encoding");
}
} // namespace

QDomDocument XmlReply::parse(const QString& response)
{
    QDomDocument document;
    if (response.isEmpty())
        return document;

    const QByteArray bytes = response.toLatin1();
    const bool utf8 = QByteArrayView(bytes).isValidUtf8();
    if (utf8 || declaresEncoding(bytes)) {
        if (nestsTooDeep(bytes, MaxDepth))
            return document;
        if (document.setContent(bytes, false) || utf8)
            return document;
    }
    // Bytes that are not UTF-8 and not in the encoding they declare: read as Latin-1, one
    // character per byte, which any byte is. A text document ignores its declaration.
    document = QDomDocument();
    if (!nestsTooDeep(response, MaxDepth))
        document.setContent(response, false);
    return document;
}
