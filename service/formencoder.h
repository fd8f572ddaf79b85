// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Builds an application/x-www-form-urlencoded text: key=value pairs joined by "&", keys and
// values as UTF-8 with every byte outside the unreserved set (A-Z a-z 0-9 - . _ ~)
// percent-encoded. "+" is encoded too: every form decoder reads a bare "+" as a space, which
// would break the Base64 of a picture and e-mail addresses such as a+b@example.com.
class FormEncoder
{
public:
    void add(QByteArrayView key, const QString& value);
    // For values that already are bytes (the Base64 of a picture): no UTF-16 round trip.
    void add(QByteArrayView key, QByteArrayView value);
    // Grows the buffer once for a large value instead of many times.
    void reserve(qsizetype bytes);

    const QByteArray& encoded() const { return m_encoded; }

    static void appendEncoded(QByteArray& out, QByteArrayView bytes);

private:
    QByteArray m_encoded;
};
