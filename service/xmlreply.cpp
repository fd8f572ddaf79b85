#include "xmlreply.h"

#include <QXmlStreamReader>

namespace {
bool nestsTooDeep(const QByteArray& bytes, int maxDepth)
{
    // The stream reader walks the text once without building anything, so this check costs
    // little even for the largest reply the client accepts.
    QXmlStreamReader reader(bytes);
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
} // namespace

QDomDocument XmlReply::parse(const QString& response)
{
    const QByteArray bytes = response.toLatin1();
    QDomDocument document;
    if (bytes.isEmpty() || nestsTooDeep(bytes, MaxDepth))
        return document;
    document.setContent(bytes, false);
    return document;
}
