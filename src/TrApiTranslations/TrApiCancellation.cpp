#include "TrApiCancellation.h"

TrApiCancellation::TrApiCancellation()
    : mCancelled(new QAtomicInt(0))
{
}

void TrApiCancellation::cancel() const
{
    mCancelled->storeRelease(1);
}

bool TrApiCancellation::isCancelled() const
{
    return mCancelled->loadAcquire() != 0;
}
