#pragma once

#include "InputFileProcessorContext.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>

// Runs the phase-1 jobs over the global thread pool.
class InputFileProcessThreadPooler : public QObject {
    Q_OBJECT

public:
    explicit InputFileProcessThreadPooler(QObject* parent = nullptr);

    QList<InputFileProcessorContext>& jobs() { return mJobs; }
    bool isBusy() const;

    static void asynTraitment(InputFileProcessorContext& job);

signals:
    void finished();
    void progressRangeChanged(int minimum, int maximum);
    void progressValueChanged(int value);

public slots:
    void start();
    void cancel();
    void handleFinished();

private:
    QList<InputFileProcessorContext> mJobs;
    QFutureWatcher<void> mWatcher;
};
