/*
 * Implements the ways a worker thread is asked to stop, waited for or ended by force. One mutex
 * guards the cancel flag and orders interruption requests against waits on the condition. When the
 * owner goes or the application quits, stopAndWait() gives a running thread a limited time, and
 * the destructor terminates one that is still running.
 */
#include "Thread.h"

#include "LogUtils.h"
#include "Threadable.h"

#include <QCoreApplication>
#include <QMutexLocker>

Thread::Thread(QObject* owner)
    : QThread(owner)
{
    if (owner) {
        // The owner emits destroyed() before deleting its children, so this object still lives.
        connect(owner, &QObject::destroyed, this, &Thread::lastChanceBeforeDestroyed);
    } else if (QCoreApplication* app = QCoreApplication::instance()) {
        // Qt refuses a parent that lives on another thread.
        if (app->thread() == QThread::currentThread())
            setParent(app);
        connect(app, &QCoreApplication::aboutToQuit, this, &Thread::lastChanceBeforeDestroyed);
    }
    connect(this, &QThread::finished, this, &Thread::onFinished);
}

Thread::~Thread()
{
    if (isRunning()) {
        LOG_WARN_DEV << metaObject()->className() << "Thread is still running on Destructor call!"
                     << "\n"
                     << "=> terminate()";
        terminate();
        // The QThread part must never be destroyed while its thread runs.
        wait();
        LOG_WARN_DEV << "Thread Terminated! #BRUTAL";
    }
}

bool Thread::isCancelRequested() const
{
    QMutexLocker locker(&mMutex);
    return mCancelFlag;
}

void Thread::setCancelFlag(bool b)
{
    QMutexLocker locker(&mMutex);
    // This only stores the flag; a thread blocked in mainWaitForCondition() is not woken by it.
    mCancelFlag = b;
}

void Thread::requestInterruption()
{
    // Set before the wake and under the mutex, so that a waiter never misses the request.
    QMutexLocker locker(&mMutex);
    // The qualified name is needed: a plain call would come back to this virtual method and lock
    // the mutex twice.
    QThread::requestInterruption();
    mCondition.wakeAll();
}

bool Thread::stopAndWait(unsigned long milliseconds)
{
    requestInterruption();
    // False means the time ran out and the thread still runs.
    return wait(milliseconds);
}

void Thread::enableThreadDeleteOnFinished(bool on)
{
    // The unique connection keeps repeated calls from adding a second one.
    if (on)
        connect(this, &QThread::finished, this, &QObject::deleteLater, Qt::UniqueConnection);
    else
        disconnect(this, &QThread::finished, this, &QObject::deleteLater);
}

void Thread::emitThreadProgress(const QString& level1, const QString& level2)
{
    emit progressThread(level1, level2);
}

void Thread::mainWake()
{
    QMutexLocker locker(&mMutex);
    mCondition.wakeAll();
}

void Thread::mainWaitForCondition()
{
    QMutexLocker locker(&mMutex);
    // Checked under the mutex that requestInterruption() holds, so a request is either seen here
    // or wakes the wait below.
    if (isInterruptionRequested())
        return;
    // The mutex is released while waiting. A wake can be spurious, so callers must recheck what
    // they wait for.
    mCondition.wait(&mMutex);
}

void Thread::addThreadableChild(Threadable& child)
{
    child.setThreadForInterrupt(this);
}

void Thread::onFinished() { }

void Thread::lastChanceBeforeDestroyed()
{
    if (!isRunning())
        return;
    LOG_DEFAULT << metaObject()->className()
                << "Thread is still running on lastChanceBeforeDestroyed call!"
                << "\n"
                << "=> stopAndWait(3000)";
    // Blocks the calling thread for up to 3 s.
    stopAndWait(3000);
}

void Thread::terminate()
{
    // Deletion is disconnected first, so the finish caused by terminating cannot schedule it.
    enableThreadDeleteOnFinished(false);
    QThread::terminate();
}
