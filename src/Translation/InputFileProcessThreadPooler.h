/*
 * Holds the phase-1 jobs and their results in one list: fill jobs(), call start(), then read the
 * same list after finished().
 */
#pragma once

#include "InputFileProcessorContext.h"
#include "ThreadPoolerBase.h"

#include <QList>

// Runs the phase-1 jobs over the global thread pool.
class InputFileProcessThreadPooler : public ThreadPoolerBase {
    Q_OBJECT

public:
    explicit InputFileProcessThreadPooler(QObject* parent = nullptr);

    // Leave the list alone while a run is going on.
    QList<InputFileProcessorContext>& jobs() { return mJobs; }

    static void asynTraitment(InputFileProcessorContext& item);

    void start() override;

private:
    QList<InputFileProcessorContext> mJobs;
};
