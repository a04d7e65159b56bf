/*
 * Collects failures one by one; each file list grows together with its reason list, so equal
 * indexes belong together.
 */
#include "TrRunOutcome.h"

void TrRunOutcome::addFailure(const QString& reason, bool sent)
{
    ++mFailed;
    if (!sent) {
        ++mNotSent;
    }
    // Later reasons are dropped; only the counters show those failures.
    if (mFirstFailure.isEmpty()) {
        mFirstFailure = reason;
    }
}

void TrRunOutcome::addUnreadable(const QString& file, const QString& reason)
{
    mUnreadableFiles.append(file);
    mReadErrors.append(reason);
}

void TrRunOutcome::addUnwritable(const QString& file, const QString& reason)
{
    mUnwritableFiles.append(file);
    mWriteErrors.append(reason);
}

bool TrRunOutcome::hasFailures() const
{
    return !started() || mFailed > 0 || !mUnreadableFiles.isEmpty() || !mUnwritableFiles.isEmpty();
}
