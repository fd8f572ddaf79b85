// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Which settings an update script's option and rmoption may touch. Never the ones that hold
// the user's account, the service address or the user's own choices, nor the keys through
// which Kerbo and the Updater tell each other how a hand-over went: a service that could set
// those could take the account, redirect the credentials or switch the user's "off" back on.
namespace SettingRules {

// A key a script may change: plain names of letters, digits, "_", "-" and "." in groups
// split by "/", none of whose groups is one of the protected keys, in any case.
bool mayScriptChange(const QString& key);

} // namespace SettingRules
