#include "GenericThread.h"

GenericThread::GenericThread(QObject* owner)
    : Thread(owner)
{
    // Connected after the automatic deletion, so the receiver gets the result first.
    enableThreadDeleteOnFinished(true);
    connect(this, &QThread::finished, this, [this] { emit genericFinished(mResult); });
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
