/*
 * Exercises the life cycle of worker threads: how they are owned, interrupted, cancelled,
 * terminated and deleted, and how progress and results travel back. FunctionThread takes its body
 * as a function, so a test can choose one that obeys an interruption request or one that ignores
 * it. LogRecorder keeps the log records, which tell a gentle stop from a forced one. Calls queued
 * to the creating thread arrive only while its event loop runs, so many checks use the QTRY macros
 * or qWait, which process events as they wait.
 */
#include "GenericThread.h"
#include "LogUtils.h"
#include "Thread.h"
#include "Threadable.h"
#include "UniqueList.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Runs a function as its body; the stop rules under test are those of Thread.
class FunctionThread : public Thread {
    Q_OBJECT

public:
    FunctionThread(QObject* owner, std::function<void(FunctionThread*)> body)
        : Thread(owner)
        , mBody(std::move(body))
    {
    }
    QAtomicInt finishedCalls;
    QThread* finishedOn = nullptr;
    void onFinished() override
    {
        // Store the thread before raising the counter, so that a test which has read 1 from
        // finishedCalls can rely on finishedOn being set.
        finishedOn = QThread::currentThread();
        finishedCalls.ref();
    }

protected:
    void run() override { mBody(this); }

private:
    // Some bodies capture locals of the test by reference, so the thread must have ended before
    // those locals go out of scope.
    std::function<void(FunctionThread*)> mBody;
};

// Cooperative body: it looks at the flag about every 5 ms and so ends shortly after a request.
void loopUntilInterrupted(FunctionThread* thread)
{
    while (!thread->isInterruptionRequested())
        QThread::msleep(5);
}

// Never looks at the interruption flag and never returns, so terminate() is the one way to end it.
void ignoreInterruption(FunctionThread*)
{
    // msleep is a cancellation point, so the forcible end can take effect.
    for (;;)
        QThread::msleep(5);
}

// Collects the log records of the thread classes.
class LogRecorder : public QObject {
public:
    LogRecorder()
    {
        // A direct connection runs the lambda inside the logging call. The record is therefore
        // present as soon as that call returns, and tests can check the list right after a delete,
        // without an event loop.
        connect(
            LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log, this,
            [this](LogUtils::LogType type, const QString& text, const QString&) {
                if (text.contains("Thread"))
                    records.append({ type, text });
            },
            Qt::DirectConnection);
    }
    int count(LogUtils::LogType type) const
    {
        int n = 0;
        for (const auto& record : records)
            n += record.first == type ? 1 : 0;
        return n;
    }
    QList<QPair<LogUtils::LogType, QString>> records;
};

class ResultReceiver : public QObject {
    Q_OBJECT

public:
    QVariant result;
    QThread* deliveredOn = nullptr;

public slots:
    void onResult(QVariant value)
    {
        result = value;
        deliveredOn = QThread::currentThread();
        // Emitted after both fields are set and while the slot is still running, so a directly
        // connected handler acts in the middle of the delivery.
        emit delivered();
    }

signals:
    void delivered();
};

} // namespace

class TestThread : public QObject {
    Q_OBJECT

private slots:
    void ownerlessThreadBelongsToTheApplicationAndStopsOnAboutToQuit()
    {
        LogRecorder log;
        QObject owner;
        FunctionThread* ownerless = new FunctionThread(nullptr, loopUntilInterrupted);
        FunctionThread* owned = new FunctionThread(&owner, loopUntilInterrupted);
        // Without an owner the thread becomes a child of the application object, which also ties
        // it to aboutToQuit.
        QCOMPARE(ownerless->parent(), QCoreApplication::instance());
        QCOMPARE(owned->parent(), &owner);

        ownerless->start();
        owned->start();
        // Invoking the signal by name triggers its slots without ending the application.
        // Everything here lives on one thread, so the call returns after those slots have run and
        // the state can be checked at once.
        QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
        QVERIFY(ownerless->isFinished());
        QVERIFY(owned->isRunning());
        // A single record shows that the owned thread took no part in the shutdown.
        QCOMPARE(log.count(LogUtils::LogDefault), 1);
        QVERIFY(log.records.first().second.contains(
            "Thread is still running on lastChanceBeforeDestroyed call!"));
        QVERIFY(log.records.first().second.contains("=> stopAndWait(3000)"));

        owned->stopAndWait(3000);
        // Its parent is the application, so without this delete the object would stay around until
        // the program ends.
        delete ownerless;
    }

    void destroyingTheOwnerStopsACooperativeThreadWithoutTerminating()
    {
        LogRecorder log;
        QObject* owner = new QObject;
        // QPointer turns null when its object is destroyed, which later proves that the owner took
        // the thread down with it.
        QPointer<FunctionThread> thread = new FunctionThread(owner, loopUntilInterrupted);
        thread->start();
        QVERIFY(thread->isRunning());

        QElapsedTimer clock;
        clock.start();
        delete owner;
        // A body that ignores the request uses up the full 3000 ms wait, so a shorter time means
        // that the thread ended by itself.
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(thread.isNull());
        QCOMPARE(log.count(LogUtils::LogDefault), 1);
        QCOMPARE(log.count(LogUtils::LogWarnDev), 0);
    }

    void threadIgnoringInterruptionIsTerminatedOnDestruction()
    {
        LogRecorder log;
        QObject* owner = new QObject;
        QPointer<FunctionThread> thread = new FunctionThread(owner, ignoreInterruption);
        thread->start();

        QElapsedTimer clock;
        clock.start();
        delete owner;
        QVERIFY(thread.isNull());
        // Termination may come only after the 3000 ms wait has run out; 2900 leaves some room for
        // timer inaccuracy.
        QVERIFY(clock.elapsed() >= 2900);
        QCOMPARE(log.count(LogUtils::LogDefault), 1);
        // The default record of the stop attempt comes first, followed by the two warnings, hence
        // the indexes 1 and 2 below.
        QCOMPARE(log.count(LogUtils::LogWarnDev), 2);
        QVERIFY(log.records.at(1).second.contains("Thread is still running on Destructor call!"));
        QVERIFY(log.records.at(1).second.contains("=> terminate()"));
        QVERIFY(log.records.at(2).second.contains("Thread Terminated! #BRUTAL"));
    }

    void interruptionRequestReleasesAThreadWaitingForTheCondition()
    {
        QAtomicInt waiting;
        FunctionThread thread(nullptr, [&](FunctionThread* self) {
            waiting.storeRelease(1);
            self->mainWaitForCondition();
        });
        thread.start();
        while (!waiting.loadAcquire())
            QThread::msleep(1);
        // The flag is raised just before the wait begins, so this pause gives the thread time to
        // block. Still running afterwards, it is then released by the interruption alone.
        QThread::msleep(20);
        QVERIFY(thread.isRunning());
        QVERIFY(thread.stopAndWait(3000));
    }

    void waitAfterAnInterruptionRequestReturnsAtOnce()
    {
        FunctionThread thread(nullptr, [](FunctionThread* self) {
            // Spinning until the request is visible guarantees that it precedes the wait. If the
            // wait did not check the flag on entry, the wake-up would already be over and the
            // thread would sleep on.
            while (!self->isInterruptionRequested())
                QThread::msleep(1);
            self->mainWaitForCondition();
        });
        thread.start();
        thread.requestInterruption();
        QVERIFY(thread.wait(3000));
    }

    void plainWakeReleasesAWaiter()
    {
        QAtomicInt passed;
        FunctionThread thread(nullptr, [&](FunctionThread* self) {
            self->mainWaitForCondition();
            passed.storeRelease(1);
        });
        thread.start();
        // The wake is not remembered, so repeat it until the thread has reached its wait.
        QTRY_VERIFY_WITH_TIMEOUT((thread.mainWake(), passed.loadAcquire() == 1), 3000);
        QVERIFY(thread.wait(3000));
        // A plain wake ends the wait without leaving an interruption request behind.
        QVERIFY(!thread.isInterruptionRequested());
    }

    void cancelFlagIsSeparateFromInterruption()
    {
        FunctionThread thread(nullptr, [](FunctionThread* self) {
            while (!self->isCancelRequested())
                QThread::msleep(2);
        });
        QVERIFY(!thread.isCancelRequested());
        thread.start();
        thread.requestInterruption();
        // False means the thread is still running after 50 ms: this body reads the cancel flag,
        // and the interruption request did not set it.
        QVERIFY(!thread.wait(50));
        thread.setCancelFlag(true);
        QVERIFY(thread.wait(3000));
        QVERIFY(thread.isCancelRequested());
    }

    void onFinishedRunsOnTheCreatingThreadAfterTheEnd()
    {
        FunctionThread thread(nullptr, [](FunctionThread*) {});
        thread.start();
        // The macro processes events while it polls, which allows a call queued to this thread to
        // be delivered.
        QTRY_COMPARE(thread.finishedCalls.loadAcquire(), 1);
        QCOMPARE(thread.finishedOn, QThread::currentThread());
    }

    void deleteOnFinishedDeletesOnceAndTerminateSwitchesItOff()
    {
        QObject owner;
        QPointer<FunctionThread> once = new FunctionThread(&owner, [](FunctionThread*) {});
        QSignalSpy destroyedSpy(once.data(), &QObject::destroyed);
        once->enableThreadDeleteOnFinished(true);
        // Enabling twice must act like enabling once, so the spy may count one destruction.
        once->enableThreadDeleteOnFinished(true);
        once->start();
        QTRY_VERIFY(once.isNull());
        QCOMPARE(destroyedSpy.count(), 1);

        QPointer<FunctionThread> terminated = new FunctionThread(&owner, ignoreInterruption);
        terminated->enableThreadDeleteOnFinished(true);
        terminated->start();
        terminated->terminate();
        QVERIFY(terminated->wait(3000));
        // Waiting with a running event loop gives a scheduled deletion the chance to happen; a
        // pointer that is still set then proves none was scheduled. The object is left for the
        // owner to delete.
        QTest::qWait(50);
        QVERIFY(!terminated.isNull());

        QPointer<FunctionThread> disabled = new FunctionThread(&owner, [](FunctionThread*) {});
        disabled->enableThreadDeleteOnFinished(true);
        disabled->enableThreadDeleteOnFinished(false);
        disabled->start();
        QVERIFY(disabled->wait(3000));
        QTest::qWait(50);
        QVERIFY(!disabled.isNull());
    }

    void progressReachesTheThreadsSignalThroughThreadables()
    {
        Threadable parent;
        Threadable* child = new Threadable;
        parent.addThreadableChild(*child);
        FunctionThread thread(nullptr, [&](FunctionThread* self) {
            // Linking inside the body completes the chain before the first message. Progress
            // climbs from child to parent to thread, while the interruption requested through
            // parent is seen by child.
            self->addThreadableChild(parent);
            child->emitThreadProgressMessages("file", "3/10");
            while (!child->isInterruptionRequested())
                Threadable::msleep(2);
        });
        QSignalSpy progress(&thread, &Thread::progressThread);
        thread.start();
        QTRY_COMPARE(progress.count(), 1);
        QCOMPARE(progress.first(), QVariantList({ "file", "3/10" }));
        parent.requestInterruption();
        QVERIFY(thread.wait(3000));
        // Adding a child does not hand over ownership. It is deleted after the thread has ended
        // because the body uses it until then.
        delete child;
    }

    void threadIsPassedOnToLivingChildrenOnly()
    {
        Threadable parent;
        Threadable living;
        Threadable* gone = new Threadable;
        parent.addThreadableChild(living);
        parent.addThreadableChild(*gone);
        // The list now holds one child twice and one that is about to be deleted; passing the
        // thread on must cope with both.
        parent.addThreadableChild(living);
        delete gone;

        FunctionThread thread(nullptr, loopUntilInterrupted);
        thread.start();
        parent.setThreadForInterrupt(&thread);
        QVERIFY(!living.isInterruptionRequested());
        thread.requestInterruption();
        // The child asks the thread itself, so the request is visible without another call to
        // setThreadForInterrupt.
        QVERIFY(living.isInterruptionRequested());

        // A child added after the thread is known gets it at once.
        Threadable late;
        parent.addThreadableChild(late);
        QVERIFY(late.isInterruptionRequested());
        QVERIFY(thread.wait(3000));
    }

    void threadableWithoutThreadDoesNothing()
    {
        Threadable alone;
        alone.setThreadForInterrupt(nullptr);
        QVERIFY(!alone.isInterruptionRequested());
        alone.requestInterruption();
        alone.emitThreadProgressMessages("a", "b");

        QPointer<FunctionThread> thread = new FunctionThread(nullptr, [](FunctionThread*) {});
        alone.setThreadForInterrupt(thread);
        // The thread dies while still registered. The calls that follow must notice this and do
        // nothing, not reach for the deleted object.
        delete thread;
        QVERIFY(!alone.isInterruptionRequested());
        alone.requestInterruption();
    }

    void uniqueListRefusesEqualItems()
    {
        UniqueList<int> list;
        // The second 1 is ignored and the first keeps its place, so the order of insertion
        // remains: 1, 2, 3.
        list << 1 << 2 << 1 << 3;
        QCOMPARE(list.qlist(), QList<int>({ 1, 2, 3 }));
        QVERIFY(list.remove(2));
        QVERIFY(!list.remove(2));
        QCOMPARE(list.qlist(), QList<int>({ 1, 3 }));
    }

    void genericThreadDeliversItsResultOnTheCreatingThread()
    {
        ResultReceiver receiver;
        QThread* worker = nullptr;
        QPointer<GenericThread> thread = GenericThread::runInGenericThread(
            [&worker](QVariant& result) {
                worker = QThread::currentThread();
                result = 42;
            },
            &receiver, SLOT(onResult(QVariant)));
        // A valid result means the function has finished, so worker is read only after it has been
        // written.
        QTRY_VERIFY(receiver.result.isValid());
        QCOMPARE(receiver.result, QVariant(42));
        QCOMPARE(receiver.deliveredOn, QThread::currentThread());
        QVERIFY(worker != QThread::currentThread());
        QTRY_VERIFY(thread.isNull());
    }

    // Whatever deferred deletions run before the result reaches its receiver (a busy creating
    // thread may get to the deletion first), the thread object is still there to deliver it.
    void genericThreadIsDeletedOnlyOnceItsResultIsDelivered()
    {
        ResultReceiver receiver;
        QPointer<GenericThread> thread;
        bool aliveWhenDelivered = false;
        connect(&receiver, &ResultReceiver::delivered, &receiver, [&]() {
            // Runs the pending deletions right now, during the delivery. Had the thread been
            // scheduled for deletion too early, it would vanish here and the next line would
            // record false.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            aliveWhenDelivered = !thread.isNull();
        });
        thread = GenericThread::runInGenericThread(
            [](QVariant& result) { result = 7; }, &receiver, SLOT(onResult(QVariant)));
        QTRY_VERIFY(receiver.result.isValid());
        QVERIFY(aliveWhenDelivered);
        QTRY_VERIFY(thread.isNull());
    }
};

// The application object created by this macro is also the parent given to ownerless threads, so
// these tests depend on it.
QTEST_GUILESS_MAIN(TestThread)
#include "tst_thread.moc"
