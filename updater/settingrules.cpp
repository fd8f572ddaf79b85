// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingrules.h"

#include "handover.h"

#include <QRegularExpression>
#include <QStringList>

namespace SettingRules {

bool mayScriptChange(const QString& key)
{
    static const QRegularExpression form(
        QStringLiteral("^[A-Za-z0-9_.-]{1,100}(/[A-Za-z0-9_.-]{1,100}){0,7}$"));
    static const QStringList protectedKeys = {
        QStringLiteral("ServiceUrl"),
        QStringLiteral("Username"),
        QStringLiteral("Password"),
        QStringLiteral("PasswordNotKept"),
        QStringLiteral("Autostart"),
        QStringLiteral("Autoupdate"),
        QStringLiteral("SaveDialogPath"),
        QLatin1String(HandOver::PendingKey),
        QLatin1String(HandOver::HandedOverVersionKey),
        QLatin1String(HandOver::FailedVersionKey),
    };
    if (!form.match(key).hasMatch())
        return false;
    // Also as a group: "Password/x" would hide the real key's neighbour, and a file system
    // or a later Qt that folds case must not turn "serviceurl" into "ServiceUrl".
    for (const QString& part : key.split(QLatin1Char('/')))
        if (part == QLatin1String(".") || part == QLatin1String("..") ||
            protectedKeys.contains(part, Qt::CaseInsensitive))
            return false;
    return true;
}

} // namespace SettingRules
