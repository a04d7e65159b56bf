/*
 * Forwards interruption requests and progress messages to a thread that arrives through
 * setThreadForInterrupt(), which also hands it down the tree of children. Until it arrives,
 * requests and messages are dropped and no interruption is reported.
 */
#include "Threadable.h"

#include "Thread.h"

Threadable::Threadable(QObject* parent)
    : QObject(parent)
{
}

void Threadable::setThreadForInterrupt(Thread* thread)
{
    if (!thread)
        return;
    mThread = thread;
    // Destroyed children have turned into null pointers, all equal.
    mChildren.remove(QPointer<Threadable>());
    for (const QPointer<Threadable>& child : mChildren.qlist())
        child->setThreadForInterrupt(thread);
}

void Threadable::addThreadableChild(Threadable& child)
{
    // A child added before the thread is known gets it later from setThreadForInterrupt(); one
    // added afterwards gets it here.
    mChildren << QPointer<Threadable>(&child);
    if (mThread)
        child.setThreadForInterrupt(mThread);
}

bool Threadable::isInterruptionRequested() const
{
    return mThread && mThread->isInterruptionRequested();
}

void Threadable::requestInterruption()
{
    if (mThread)
        mThread->requestInterruption();
}

void Threadable::emitThreadProgressMessages(const QString& level1, const QString& level2)
{
    if (mThread)
        mThread->emitThreadProgress(level1, level2);
}

void Threadable::sleep(unsigned long seconds)
{
    QThread::sleep(seconds);
}

void Threadable::msleep(unsigned long milliseconds)
{
    QThread::msleep(milliseconds);
}
