// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The desktop's secret store (the Secret Service, through QtKeychain), used synchronously.
// Every call waits for the store a bounded time; once the store has failed to answer in
// time, it is not asked again in this run, so a hung keyring costs one wait and not one per
// call. No call ever falls back to storing a secret in clear.
class SecretStore
{
public:
    // The secret under key; nullopt when the store holds none or cannot be reached. missing,
    // when given, tells the two apart: true when the store answered that it holds no such
    // secret (a new keyring, or the entry removed).
    static std::optional<QString> read(const QString& key, bool* missing = nullptr);
    // False when the store refused or cannot be reached: nothing was stored.
    static bool write(const QString& key, const QString& secret);
    static void remove(const QString& key);
};
