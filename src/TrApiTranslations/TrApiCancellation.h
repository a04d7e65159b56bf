#pragma once

#include <QAtomicInt>
#include <QMutex>
#include <QSharedPointer>
#include <QString>

// A cancel request shared by every copy: the engine cancels a run once, and each service
// request of that run, on whichever pool thread, sees it and stops waiting.
// A run can also be halted by the module itself (a refused key, an exhausted quota): every
// request not yet sent then fails with the halt's reason instead of asking the service again.
class TrApiCancellation {
public:
    TrApiCancellation();

    void cancel() const;
    bool isCancelled() const;

    // The first reason wins; later halts keep it.
    void halt(const QString& reason) const;
    bool isHalted() const;
    QString haltReason() const;

private:
    struct State {
        QAtomicInt cancelled;
        QAtomicInt halted;
        QMutex mutex;
        QString reason;
    };
    QSharedPointer<State> mState;
};
