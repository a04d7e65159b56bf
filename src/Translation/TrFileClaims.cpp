/*
 * Holds a run's sources and claimed targets as file keys, and tells who already has the file a
 * target leads to. A claim sees only the sources added before it, so all jobs go in first.
 */
#include "TrFileClaims.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString cleanedPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

int TrFileClaims::addJob(const QString& source)
{
    mJobSources.append(cleanedPath(source));
    mSources.insert(key(source));
    return mJobSources.size() - 1;
}

TrFileClaims::Overlap TrFileClaims::claim(int job, const QString& target)
{
    // Compares spellings, not keys: a target that reaches its own source by another spelling with
    // the same key gets SOURCE_OF_A_JOB below.
    if (cleanedPath(target) == mJobSources.value(job)) {
        return OWN_SOURCE;
    }
    const QString file = key(target);
    if (mSources.contains(file)) {
        return SOURCE_OF_A_JOB;
    }
    const auto claimed = mClaims.constFind(file);
    if (claimed != mClaims.constEnd()) {
        return claimed.value() == job ? CLAIMED_BY_ITS_JOB : CLAIMED_BY_ANOTHER_JOB;
    }
    // Only a first claim is recorded, so the file stays with that job.
    mClaims.insert(file, job);
    return NO_OVERLAP;
}

QString TrFileClaims::key(const QString& path)
{
    QString key = mResolver.resolve(path);
    // A loop of links names no file: the write fails, whatever the key.
    if (key.isEmpty()) {
        key = cleanedPath(path);
    }
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    key = key.toCaseFolded();
#endif
    return key;
}
