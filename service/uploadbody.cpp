// SPDX-License-Identifier: GPL-3.0-or-later
#include "uploadbody.h"

#include "formencoder.h"

QByteArray UploadBody::build(const QString& sessionId, const QString& title,
                             const QString& description, const QByteArray& stream, int groupId,
                             int expiresIn)
{
    FormEncoder body;
    // Percent-encoding grows Base64 by a sixteenth on average ("+" and "/" are 2 of its 64
    // letters and become three bytes each), so this is one allocation for the whole body.
    body.reserve(stream.size() + stream.size() / 8 +
                 3 * 4 * (sessionId.size() + title.size() + description.size()) + 64);
    body.add("sessionId", sessionId);
    body.add("title", title);
    body.add("description", description);
    body.add("stream", QByteArrayView(stream));
    body.add("groupId", QString::number(groupId));
    if (expiresIn > 0)
        body.add("expiresIn", QString::number(expiresIn));
    return body.encoded();
}
