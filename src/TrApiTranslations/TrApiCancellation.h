#pragma once

#include <QAtomicInt>
#include <QSharedPointer>

// A cancel request shared by every copy: the engine cancels a run once, and each service
// request of that run, on whichever pool thread, sees it and stops waiting.
class TrApiCancellation {
public:
    TrApiCancellation();

    void cancel() const;
    bool isCancelled() const;

private:
    QSharedPointer<QAtomicInt> mCancelled;
};
