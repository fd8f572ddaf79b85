// SPDX-License-Identifier: GPL-3.0-or-later
#include "publisherkeys.h"

#include "updatesignature.h"

QList<QByteArray> publisherKeys()
{
    // The build checks the option's form, so a malformed list cannot get here.
    return UpdateSignature::parsePublicKeys(QStringLiteral(KERBO_UPDATE_PUBLIC_KEYS))
        .value_or(QList<QByteArray>());
}
