#pragma once

#include "Thread.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Runs one plain job function over a parameter map on its own thread, then copies the
// map back to the caller's map on the thread that owns the worker.
class ThreadWorker : public Thread {
    Q_OBJECT

public:
    using Job = void (*)(QMap<QString, QVariant>&);
    using JobWithWorker = void (*)(QMap<QString, QVariant>&, ThreadWorker*);

    explicit ThreadWorker(QObject* parent = nullptr);

    void setJob(Job job);
    void setJob(JobWithWorker job);
    void initParam(QMap<QString, QVariant>& map);

    void emitWorkingProgress(int value, int maximum);
    void emitWorkingTitle(const QString& title);

signals:
    void progressTitle(QString title);
    void progress(int value, int maximum);

public slots:
    void onFinihed();

protected:
    void run() override;

private:
    Job mJob = nullptr;
    JobWithWorker mJobWithWorker = nullptr;
    QMap<QString, QVariant> mParams;
    QMap<QString, QVariant>* mCallerParams = nullptr;
};
