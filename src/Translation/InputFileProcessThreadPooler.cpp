/*
 * Maps the job list over the pool, each job going to TrInputFilesProcessor, and lets the base
 * class's watcher follow the future.
 */
#include "InputFileProcessThreadPooler.h"

#include "TrInputFilesProcessor.h"

#include <QtConcurrent>

InputFileProcessThreadPooler::InputFileProcessThreadPooler(QObject* parent)
    : ThreadPoolerBase(parent)
{
}

void InputFileProcessThreadPooler::asynTraitment(InputFileProcessorContext& item)
{
    TrInputFilesProcessor::processInputTranslationFile(item);
}

void InputFileProcessThreadPooler::start()
{
    // The map holds references into mJobs.
    mWatcher.setFuture(QtConcurrent::map(mJobs, &InputFileProcessThreadPooler::asynTraitment));
}
