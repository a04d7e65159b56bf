#pragma once

#include "ThreadWorker.h"

#include <QDialog>
#include <QFlags>
#include <QTimer>

class Label;
class LoaderWidget;
class QProgressBar;
class QPushButton;

// A modal dialog that runs one job on a ThreadWorker while the user waits. It is a
// 1 x 1 window for the first 250 ms; a job still running then gets a small panel with a
// text and a spinner, which stays up at least 1,000 ms. It cannot be dismissed while
// the job runs: callers read the map and free what the job uses once exec() returns.
class ThreadWorkerDialog : public QDialog {
    Q_OBJECT

public:
    enum WorkerOption { OptionCancelButton = 1, OptionProgressBar = 2 };
    Q_DECLARE_FLAGS(WorkerOptions, WorkerOption)

    explicit ThreadWorkerDialog(QWidget* parent = nullptr, const QString& title = QString());

    void setWorkerOptions(QFlags<WorkerOption> options);
    void setMainTitle(const QString& title);
    int exec(QMap<QString, QVariant>& map, void (*job)(QMap<QString, QVariant>&));
    int exec(QMap<QString, QVariant>& map, void (*job)(QMap<QString, QVariant>&, ThreadWorker*));
    void finishProcess();

public slots:
    void onProgressThread(int value, int maximum);
    void onProgressThread(const QString& text, const QString& detail);
    void onProgressThreadTitle(const QString& title);
    void onThreadFinished();
    void onTimeoutBeginShowDialog();
    void onTimeoutVisibleDialog();
    void cancelProcess();
    // Escape and closing land here; refused while the job runs.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int runJob(QMap<QString, QVariant>& map);

    QTimer mTimerBegin;
    QTimer mTimerVisible;
    LoaderWidget* mLoader = nullptr;
    QProgressBar* mProgressBar = nullptr;
    QPushButton* mButtonCancel = nullptr;
    Label* mLabel = nullptr;
    QString mMainTitle;
    ThreadWorker* mWorker = nullptr;
    const int mDelayBegin = 250;
    const int mMinimumVisible = 1000;
    QFlags<WorkerOption> mOptions;
    QString mProgressText;
    bool mJobFinished = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ThreadWorkerDialog::WorkerOptions)
