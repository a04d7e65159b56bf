#pragma once

#include "ThreadPoolerBase.h"
#include "TrApiProcessorContext.h"

#include <QList>

// Runs the phase-2 requests over the global thread pool.
class TrApiThreadPooler : public ThreadPoolerBase {
    Q_OBJECT

public:
    explicit TrApiThreadPooler(QObject* parent = nullptr);

    QList<TrApiProcessorContext>& contexts() { return mContexts; }

    static void asynTraitment(TrApiProcessorContext& item);

    void start() override;

private:
    QList<TrApiProcessorContext> mContexts;
};
