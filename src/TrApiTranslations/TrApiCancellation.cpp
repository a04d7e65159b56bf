/*
 * Sets and reads two one-way flags in state shared between copies; nothing here resets them.
 */
#include "TrApiCancellation.h"

#include <QMutexLocker>

TrApiCancellation::TrApiCancellation()
    : mState(new State)
{
}

void TrApiCancellation::cancel() const
{
    mState->cancelled.storeRelease(1);
}

bool TrApiCancellation::isCancelled() const
{
    return mState->cancelled.loadAcquire() != 0;
}

void TrApiCancellation::halt(const QString& reason) const
{
    QMutexLocker locker(&mState->mutex);
    if (mState->halted.loadAcquire() != 0) {
        return;
    }
    // The reason is stored before the flag, so a thread that sees the halt can already read why.
    mState->reason = reason;
    mState->halted.storeRelease(1);
}

bool TrApiCancellation::isHalted() const
{
    return mState->halted.loadAcquire() != 0;
}

QString TrApiCancellation::haltReason() const
{
    QMutexLocker locker(&mState->mutex);
    return mState->reason;
}
