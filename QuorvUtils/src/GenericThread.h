#pragma once

#include "Thread.h"

#include <QVariant>

#include <functional>

// Runs one function on a new thread and hands its result back on the creating thread.
class GenericThread : public Thread {
    Q_OBJECT

public:
    using Job = std::function<void(QVariant&)>;

    explicit GenericThread(QObject* owner = nullptr);

    // Starts an ownerless thread running job; its result reaches receiver's slot (a SLOT()
    // signature taking a QVariant). The thread deletes itself once finished.
    static GenericThread* runInGenericThread(
        const Job& job, const QObject* receiver, const char* slot);

signals:
    void genericFinished(QVariant result);

protected:
    void run() override;

private:
    Job mJob;
    QVariant mResult;
};
