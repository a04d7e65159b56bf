/*
 * Gives each context a processor of its own on a pool thread; answers land in mContexts itself,
 * which must stay unchanged until finished().
 */
#include "TrApiThreadPooler.h"

#include "TrApiProcessor.h"

#include <QtConcurrent>

TrApiThreadPooler::TrApiThreadPooler(QObject* parent)
    : ThreadPoolerBase(parent)
{
}

void TrApiThreadPooler::asynTraitment(TrApiProcessorContext& item)
{
    TrApiProcessor processor;
    processor.run(&item);
}

void TrApiThreadPooler::start()
{
    mWatcher.setFuture(QtConcurrent::map(mContexts, &TrApiThreadPooler::asynTraitment));
}
