#pragma once

#include <QFutureWatcher>
#include <QObject>

// What both phase pools share: a watcher over one concurrent map on the global thread pool,
// whose signals come back on the thread that owns the pool.
class ThreadPoolerBase : public QObject {
    Q_OBJECT

public:
    explicit ThreadPoolerBase(QObject* parent = nullptr);

    bool isBusy() const;

signals:
    void finished();
    void progressRangeChanged(int minimum, int maximum);
    void progressValueChanged(int value);

public slots:
    virtual void start() = 0;
    // Work that has not started is not run; running work finishes.
    void cancel();
    void handleFinished();

protected:
    QFutureWatcher<void> mWatcher;
};
