#include "TrApiThreadPooler.h"

#include "TrApiProcessor.h"

#include <QtConcurrent>

TrApiThreadPooler::TrApiThreadPooler(QObject* parent)
    : QObject(parent)
{
    connect(&mWatcher, SIGNAL(finished()), this, SLOT(handleFinished()));
    connect(&mWatcher, SIGNAL(progressRangeChanged(int, int)), this,
        SIGNAL(progressRangeChanged(int, int)));
    connect(&mWatcher, SIGNAL(progressValueChanged(int)), this, SIGNAL(progressValueChanged(int)));
}

bool TrApiThreadPooler::isBusy() const
{
    return mWatcher.isRunning();
}

void TrApiThreadPooler::asynTraitment(TrApiProcessorContext& context)
{
    TrApiProcessor processor;
    processor.run(&context);
}

void TrApiThreadPooler::start()
{
    mWatcher.setFuture(QtConcurrent::map(mContexts, &TrApiThreadPooler::asynTraitment));
}

void TrApiThreadPooler::cancel()
{
    mWatcher.cancel();
}

void TrApiThreadPooler::handleFinished()
{
    emit finished();
}
