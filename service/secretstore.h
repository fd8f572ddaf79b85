// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QObject;

// The desktop's secret store (the Secret Service, through QtKeychain). Every operation returns
// at once and never waits for the store: the answer comes later, on the event loop, and only
// while the context object lives. A store that needs longer than a few seconds (a keyring
// waiting for its unlock prompt) is taken as not answering for that one request; the next
// request asks it again. No operation ever falls back to storing a secret in clear.
class SecretStore
{
public:
    enum class Outcome {
        Done,
        // The store answered that it holds no such entry.
        Missing,
        // Refused, unreachable, or no answer in time.
        Failed,
    };
    using Reply = std::function<void(Outcome outcome, const QString& secret)>;

    static void read(const QString& key, QObject* context, Reply reply);
    // A write that answers only after its time is up has its entry removed again, so nothing is
    // left in the store that the settings do not point at.
    static void write(const QString& key, const QString& secret, QObject* context, Reply reply);
    static void remove(const QString& key);

    // How long a request may take (5 s; tests shorten it).
    static void setTimeout(int milliseconds);
};
