#pragma once

#include "UniqueList.h"

#include <QObject>
#include <QPointer>

class Thread;

// Carried by code that runs inside a Thread, to reach that thread's interruption request and
// progress signal without knowing the thread.
class Threadable : public QObject {
    Q_OBJECT

public:
    explicit Threadable(QObject* parent = nullptr);

    // Records the thread and passes it on to the children still alive; a null thread is
    // ignored.
    virtual void setThreadForInterrupt(Thread* thread);
    void addThreadableChild(Threadable& child);

    bool isInterruptionRequested() const;
    void requestInterruption();
    void emitThreadProgressMessages(const QString& level1, const QString& level2);

    static void sleep(unsigned long seconds);
    static void msleep(unsigned long milliseconds);

private:
    QPointer<Thread> mThread;
    UniqueList<QPointer<Threadable>> mChildren;
};
