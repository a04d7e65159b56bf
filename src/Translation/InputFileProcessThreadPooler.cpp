#include "InputFileProcessThreadPooler.h"

#include "TrInputFilesProcessor.h"

#include <QtConcurrent>

InputFileProcessThreadPooler::InputFileProcessThreadPooler(QObject* parent)
    : QObject(parent)
{
    connect(&mWatcher, SIGNAL(finished()), this, SLOT(handleFinished()));
    connect(&mWatcher, SIGNAL(progressRangeChanged(int, int)), this,
        SIGNAL(progressRangeChanged(int, int)));
    connect(&mWatcher, SIGNAL(progressValueChanged(int)), this, SIGNAL(progressValueChanged(int)));
}

bool InputFileProcessThreadPooler::isBusy() const
{
    return mWatcher.isRunning();
}

void InputFileProcessThreadPooler::asynTraitment(InputFileProcessorContext& job)
{
    TrInputFilesProcessor::processInputTranslationFile(job);
}

void InputFileProcessThreadPooler::start()
{
    mWatcher.setFuture(QtConcurrent::map(mJobs, &InputFileProcessThreadPooler::asynTraitment));
}

void InputFileProcessThreadPooler::cancel()
{
    mWatcher.cancel();
}

void InputFileProcessThreadPooler::handleFinished()
{
    emit finished();
}
