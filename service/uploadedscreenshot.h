// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// What the service tells about a screenshot it has just stored. A service that does not name
// the picture's own address or the id leaves them empty; the page's address is always there.
struct UploadedScreenshot
{
    QString url;        // the screenshot's page
    QString pictureUrl; // the picture itself
    QString id;         // what a delete names
    QDateTime expires;  // invalid: it never expires

    // The picture's address, or the page's where the service named none.
    QString directUrl() const { return pictureUrl.isEmpty() ? url : pictureUrl; }
};

Q_DECLARE_METATYPE(UploadedScreenshot)
