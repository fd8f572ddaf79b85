// SPDX-License-Identifier: GPL-3.0-or-later
#include "secretstore.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <qt6keychain/keychain.h>

namespace {
const QString s_service = QStringLiteral("Kerbo");
// A keyring that needs to prompt (locked, or no default collection) never answers without a
// user; five seconds is long enough for a busy daemon and short enough not to look frozen.
int s_timeoutMs = 5000;

SecretStore::Outcome outcomeOf(const QKeychain::Job* job)
{
    switch (job->error()) {
    case QKeychain::NoError:
        return SecretStore::Outcome::Done;
    case QKeychain::EntryNotFound:
        return SecretStore::Outcome::Missing;
    default:
        return SecretStore::Outcome::Failed;
    }
}

// Starts job; reply hears the first of its answer and the end of its time, once. The job
// deletes itself when it finishes, also after its time is up; onLate then sees what it did.
void run(QKeychain::Job* job, QObject* context, SecretStore::Reply reply,
         std::function<void(QKeychain::Job*)> onLate = {})
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    auto told = std::make_shared<bool>(false);
    QPointer<QObject> alive(context);
    auto tell = [told, alive, reply](SecretStore::Outcome outcome, const QString& secret) {
        if (*told)
            return false;
        *told = true;
        if (alive && reply)
            reply(outcome, secret);
        return true;
    };
    auto* timer = new QTimer(job);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, job,
                     [tell] { tell(SecretStore::Outcome::Failed, QString()); });
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [tell, onLate = std::move(onLate)](QKeychain::Job* done) {
                         QString secret;
                         if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
                             secret = read->textData();
                         if (!tell(outcomeOf(done), secret) && onLate)
                             onLate(done);
                     });
    timer->start(s_timeoutMs);
    job->start();
}
} // namespace

void SecretStore::setTimeout(int milliseconds)
{
    s_timeoutMs = milliseconds;
}

void SecretStore::read(const QString& key, QObject* context, Reply reply)
{
    auto* job = new QKeychain::ReadPasswordJob(s_service);
    job->setKey(key);
    run(job, context, std::move(reply));
}

void SecretStore::write(const QString& key, const QString& secret, QObject* context, Reply reply)
{
    auto* job = new QKeychain::WritePasswordJob(s_service);
    job->setKey(key);
    job->setTextData(secret);
    run(job, context, std::move(reply), [key](QKeychain::Job* done) {
        if (done->error() == QKeychain::NoError)
            remove(key);
    });
}

void SecretStore::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(s_service);
    job->setKey(key);
    run(job, nullptr, {});
}
