// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a successful log-in gave: the session id and account type from the service's reply,
// with the e-mail and password digest that obtained them. Group and upload requests send the
// four together; the service refuses a session that comes with other credentials.
struct ServiceSession
{
    QString sessionId;
    QString email;
    QString password;
    qint32 accountType = 0;

    bool isValid() const { return !sessionId.isEmpty(); }
    // Upload groups belong to the account types with the bit 1 or the bit 4 set.
    bool canUseGroups() const { return (accountType & 1) || (accountType & 4); }
};
