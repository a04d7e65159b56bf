/*
 * Passes the watcher's signals on as the pool's own, so a derived start() only has to set the
 * future.
 */
#include "ThreadPoolerBase.h"

ThreadPoolerBase::ThreadPoolerBase(QObject* parent)
    : QObject(parent)
{
    connect(&mWatcher, SIGNAL(finished()), this, SLOT(handleFinished()));
    connect(&mWatcher, SIGNAL(progressRangeChanged(int, int)), this,
        SIGNAL(progressRangeChanged(int, int)));
    connect(&mWatcher, SIGNAL(progressValueChanged(int)), this, SIGNAL(progressValueChanged(int)));
}

bool ThreadPoolerBase::isBusy() const
{
    return mWatcher.isRunning();
}

void ThreadPoolerBase::cancel()
{
    // finished() still comes after a cancel, once the running items end.
    mWatcher.cancel();
}

void ThreadPoolerBase::handleFinished()
{
    emit finished();
}
