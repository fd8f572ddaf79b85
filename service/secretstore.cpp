// SPDX-License-Identifier: GPL-3.0-or-later
#include "secretstore.h"

#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <qt6keychain/keychain.h>

namespace {
const QString s_service = QStringLiteral("Kerbo");
// A keyring that needs to prompt (locked, or no default collection) never answers without a
// user; five seconds is long enough for a busy daemon and short enough not to look frozen.
constexpr int s_timeoutMs = 5000;
bool s_unreachable = false;

// Starts job and waits for it. The job deletes itself when it finishes, also after a timeout
// has given up on it, so nothing here refers to it once the wait is over.
bool run(QKeychain::Job* job, const std::function<void(QKeychain::Job*)>& onSuccess = {},
         QKeychain::Error* error = nullptr)
{
    if (s_unreachable) {
        delete job;
        return false;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);

    QEventLoop loop;
    bool finished = false;
    bool succeeded = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        succeeded = done->error() == QKeychain::NoError;
        if (error)
            *error = done->error();
        if (succeeded && onSuccess)
            onSuccess(done);
        loop.quit();
    });
    QTimer::singleShot(s_timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        s_unreachable = true;
    return succeeded;
}
} // namespace

std::optional<QString> SecretStore::read(const QString& key, bool* missing)
{
    auto* job = new QKeychain::ReadPasswordJob(s_service);
    job->setKey(key);
    std::optional<QString> secret;
    QKeychain::Error error = QKeychain::OtherError;
    run(
        job,
        [&secret](QKeychain::Job* done) {
            secret = static_cast<QKeychain::ReadPasswordJob*>(done)->textData();
        },
        &error);
    if (missing)
        *missing = error == QKeychain::EntryNotFound;
    return secret;
}

bool SecretStore::write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(s_service);
    job->setKey(key);
    job->setTextData(secret);
    return run(job);
}

void SecretStore::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(s_service);
    job->setKey(key);
    run(job);
}
