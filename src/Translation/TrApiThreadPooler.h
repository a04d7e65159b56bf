#pragma once

#include "TrApiProcessorContext.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>

// Runs the phase-2 requests over the global thread pool.
class TrApiThreadPooler : public QObject {
    Q_OBJECT

public:
    explicit TrApiThreadPooler(QObject* parent = nullptr);

    QList<TrApiProcessorContext>& contexts() { return mContexts; }
    bool isBusy() const;

    static void asynTraitment(TrApiProcessorContext& context);

signals:
    void finished();
    void progressRangeChanged(int minimum, int maximum);
    void progressValueChanged(int value);

public slots:
    void start();
    void cancel();
    void handleFinished();

private:
    QList<TrApiProcessorContext> mContexts;
    QFutureWatcher<void> mWatcher;
};
