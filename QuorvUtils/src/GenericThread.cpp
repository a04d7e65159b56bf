#include "GenericThread.h"

GenericThread::GenericThread(QObject* owner)
    : Thread(owner)
{
    // Both calls are queued from the finishing thread in connection order. With the deletion
    // first, the deferred delete it posts could run before the result's call was even queued,
    // and the result would be lost with the object: the result comes first.
    connect(this, &QThread::finished, this, [this] { emit genericFinished(mResult); });
    enableThreadDeleteOnFinished(true);
}

GenericThread* GenericThread::runInGenericThread(
    const Job& job, const QObject* receiver, const char* slot)
{
    GenericThread* thread = new GenericThread(nullptr);
    thread->mJob = job;
    connect(thread, SIGNAL(genericFinished(QVariant)), receiver, slot);
    thread->start(QThread::InheritPriority);
    return thread;
}

void GenericThread::run()
{
    if (mJob)
        mJob(mResult);
}
