/*
 * Turns QtKeychain's asynchronous jobs into blocking calls that return true or false. Reading,
 * writing and removing each build a job on the stack and hand it to runJob(), which waits in a
 * local event loop for the answer or the time-out. That loop handles other events too, so the
 * application's own slots can run while a caller waits.
 */
#include "CredentialStore.h"

#include "CoreApplicationUtils.h"

#include <qt5keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace {

// Runs the job to its end; false with the store's own text on failure or time-out.
bool runJob(QKeychain::Job& job, const QString& key, bool notFoundIsSuccess, QString* error)
{
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // The timer only ends the loop; the finished flag is what tells a time-out from an answer.
    QTimer::singleShot(CredentialStore::TIMEOUT_MS, &loop, &QEventLoop::quit);
    job.start();
    // If the job finished inside start(), its quit() came before the loop ran and had no effect,
    // so exec() would sit out the whole time-out.
    if (!finished)
        loop.exec();
    if (!finished) {
        if (error)
            *error = CredentialStore::tr("The credential store did not answer in time.");
        return false;
    }
    if (job.error() == QKeychain::NoError
        || (notFoundIsSuccess && job.error() == QKeychain::EntryNotFound))
        return true;
    if (error)
        *error = job.errorString();
    return false;
}

} // namespace

QString CredentialStore::serviceName()
{
    const QString name = CoreApplicationUtils::applicationName();
    return name.isEmpty() ? QStringLiteral("Verdanto") : name;
}

bool CredentialStore::readSecret(const QString& key, QString* secret, QString* error)
{
    QKeychain::ReadPasswordJob job(serviceName());
    if (!runJob(job, key, true, error))
        return false;
    if (secret)
        *secret = job.error() == QKeychain::NoError ? job.textData() : QString();
    return true;
}

bool CredentialStore::writeSecret(const QString& key, const QString& secret, QString* error)
{
    if (secret.isEmpty())
        return removeSecret(key, error);
    QKeychain::WritePasswordJob job(serviceName());
    job.setTextData(secret);
    return runJob(job, key, false, error);
}

bool CredentialStore::removeSecret(const QString& key, QString* error)
{
    QKeychain::DeletePasswordJob job(serviceName());
    return runJob(job, key, true, error);
}
