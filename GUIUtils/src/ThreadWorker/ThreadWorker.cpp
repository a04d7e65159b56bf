/*
 * Runs the job on a copy of the caller's parameters and writes the result back when the thread has
 * finished. The job and the parameters must be set before the thread starts.
 */
#include "ThreadWorker.h"

ThreadWorker::ThreadWorker(QObject* parent)
    : Thread(parent)
{
    // Made before any other connection to finished(), so the map is back first.
    connect(this, SIGNAL(finished()), this, SLOT(onFinihed()));
}

void ThreadWorker::setJob(Job job)
{
    mJob = job;
}

void ThreadWorker::setJob(JobWithWorker job)
{
    mJobWithWorker = job;
}

void ThreadWorker::initParam(QMap<QString, QVariant>& map)
{
    mParams = map;
    // Kept by address: the caller's map must outlive the run, because onFinihed() writes through
    // this pointer.
    mCallerParams = &map;
}

void ThreadWorker::run()
{
    if (mJob) {
        mJob(mParams);
    }
    if (mJobWithWorker) {
        mJobWithWorker(mParams, this);
    }
}

void ThreadWorker::onFinihed()
{
    if (mCallerParams) {
        *mCallerParams = mParams;
    }
}

void ThreadWorker::emitWorkingProgress(int value, int maximum)
{
    emit progress(value, maximum);
}

void ThreadWorker::emitWorkingTitle(const QString& title)
{
    emit progressTitle(title);
}
