#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class Threadable;

// Base of the worker threads: a cancel flag, a wait condition woken by every interruption
// request, a progress signal, and the stop rules. When its owner is destroyed (or, without an
// owner, when the application is about to quit) a running thread is asked to stop and given
// 3 s; a thread still running when its object is destroyed is terminated.
class Thread : public QThread {
    Q_OBJECT

public:
    explicit Thread(QObject* owner = nullptr);
    ~Thread() override;

    bool isCancelRequested() const;
    // Sets Qt's interruption request and wakes mainWaitForCondition().
    virtual void requestInterruption();
    // True when the thread has ended within the time.
    bool stopAndWait(unsigned long milliseconds);
    void enableThreadDeleteOnFinished(bool on);
    void emitThreadProgress(const QString& level1, const QString& level2);
    void mainWake();
    // Blocks until the next wake; a plain wake that came before is not remembered, but once
    // an interruption is requested the wait returns at once.
    void mainWaitForCondition();
    void addThreadableChild(Threadable& child);

signals:
    void progressThread(QString progress_level1, QString progress_level2);

public slots:
    void setCancelFlag(bool b);
    // Runs on the creating thread once the thread has finished.
    virtual void onFinished();
    void lastChanceBeforeDestroyed();
    // Forcible end, without waiting; also stops automatic deletion.
    void terminate();

private:
    mutable QMutex mMutex;
    QWaitCondition mCondition;
    bool mCancelFlag = false;
};
