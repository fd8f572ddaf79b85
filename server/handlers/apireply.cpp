// SPDX-License-Identifier: GPL-3.0-or-later
#include "apireply.h"

#include "xmlwriter.h"

namespace kerbo {

// Wraps the text in an XML reply, notes it for the log and marks the reply as a refusal.
HttpResponse apiMessage(const std::string& text)
{
    HttpResponse response =
        HttpResponse::xml(XmlWriter("response").element("message", text).finish());
    response.logNote = text;
    response.refusal = true;
    return response;
}

} // namespace kerbo
