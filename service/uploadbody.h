// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The form body of a screenshot upload, its fields in the order the service reads them.
// stream is the Base64 text of the PNG. An expiry (seconds, 0 for none) goes last and only when
// one is asked for, so an upload without one has the bytes it always had.
class UploadBody
{
public:
    static QByteArray build(const QString& sessionId, const QString& title,
                            const QString& description, const QByteArray& stream, int groupId,
                            int expiresIn = 0);
};
