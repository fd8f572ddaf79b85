// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDomDocument>
#include <QString>

// Reads a service reply as an XML document. The request client hands the body over as
// Latin-1 text, one character per byte; the bytes are recovered from it and read as UTF-8
// when they are valid UTF-8, as the document's declared encoding when it names one, and as
// Latin-1 otherwise, so a reply never fails for its encoding.
//
// A reply nested deeper than MaxDepth reads as the empty document: the DOM parser slows to
// seconds or minutes on deeply nested input, and no reply of the service goes beyond a few
// levels. A reply that is not well-formed reads as whatever the parser made of it; the
// callers only look for elements, and a missing one counts as failure.
class XmlReply
{
public:
    static constexpr int MaxDepth = 64;

    static QDomDocument parse(const QString& response);
};
