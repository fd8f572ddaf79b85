// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One upload group of the user's account.
struct Group
{
    qint32 id = 0;
    QString title;

    friend bool operator==(const Group& a, const Group& b)
    {
        return a.id == b.id && a.title == b.title;
    }
};

Q_DECLARE_METATYPE(Group)
