/*
 * Reads, writes and removes named secrets in the system keyring, each through one asynchronous
 * QtKeychain job. Each operation creates its job, sets the key, lets runJob wait for the end,
 * copies what it needs out of the job and then schedules its deletion.
 */
#include "modules/keychain/keychain_credential_store.h"

#include "platform/dev_log.h"

#include <qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace
{

// Runs a prepared keychain job to its end. The job deletes itself once the caller has read it.
template <class JobType> QCoro::Task<JobType *> runJob(JobType *job)
{
    // QtKeychain jobs delete themselves after finishing by default; the callers still read error()
    // and the text after the wait, so they must do the deletion.
    job->setAutoDelete(false);
    job->setInsecureFallback(false); // never a plaintext copy on disk
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    co_return job;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service) : _service(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString name)
{
    auto *job = new QKeychain::ReadPasswordJob(_service);
    job->setKey(name);
    co_await runJob(job);
    std::optional<QString> result;
    // A missing entry gives an empty result silently; other errors are logged but look the same to
    // the caller.
    if (job->error() == QKeychain::NoError)
        result = job->textData();
    else if (job->error() != QKeychain::EntryNotFound)
        devLog(QStringLiteral("🔐 Credential storage unavailable: ") + job->errorString());
    job->deleteLater();
    co_return result;
}

QCoro::Task<bool> KeychainCredentialStore::write(QString name, QString secret)
{
    auto *job = new QKeychain::WritePasswordJob(_service);
    job->setKey(name);
    job->setTextData(secret);
    co_await runJob(job);
    const bool ok = job->error() == QKeychain::NoError;
    if (!ok)
        devLog(QStringLiteral("🔐 Credential storage refused the write: ") + job->errorString());
    job->deleteLater();
    co_return ok;
}

QCoro::Task<bool> KeychainCredentialStore::remove(QString name)
{
    auto *job = new QKeychain::DeletePasswordJob(_service);
    job->setKey(name);
    co_await runJob(job);
    // Removing a name that has no entry succeeds, because the wanted end state already holds.
    const bool ok = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
    if (!ok)
        devLog(QStringLiteral("🔐 Credential storage refused the deletion: ") + job->errorString());
    job->deleteLater();
    co_return ok;
}

extern "C" Q_DECL_EXPORT CredentialStore *tunzoCreateCredentialStore()
{
    return new KeychainCredentialStore;
}
