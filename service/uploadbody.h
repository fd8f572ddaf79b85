// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The form body of a screenshot upload, its fields in the order the service reads them.
// stream is the Base64 text of the PNG.
class UploadBody
{
public:
    static QByteArray build(const QString& sessionId, const QString& title,
                            const QString& description, const QByteArray& stream, int groupId);
};
