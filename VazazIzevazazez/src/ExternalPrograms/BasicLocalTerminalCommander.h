#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

class QEventLoop;
class Thread;

// Runs one local program at a time and waits for it in a local event loop, so that the
// calling thread keeps dispatching events meanwhile. Gathers standard output, keeps the last
// block of standard error, and stops when the job thread asks for cancellation. Subclasses
// react to output through processReadStandardOutput() and start programs with
// internalRunCommand().
class BasicLocalTerminalCommander : public QObject {
    Q_OBJECT

public:
    BasicLocalTerminalCommander(QObject* parent, Thread* jobThread);
    ~BasicLocalTerminalCommander() override;

    void setWorkingDirectory(const QString& folder);
    void setEnabledNoise(bool enabled);

    // The standard output gathered by the last run.
    QByteArray currentResponse() const;
    // Empty until a run meets an error.
    QString errorString() const;
    // The last block read from standard error.
    QByteArray lastRawError() const;

    bool isCancelRequested() const;
    bool isInterruptionRequeted() const;

    // Makes the auxiliary programs that the runner starts executable and checks that each
    // one runs; true when all pass.
    static bool setBinaryPermission();

signals:
    void noiseSended(QString text);
    void titleSended(QString title, QString text);

public slots:
    void quitLoop();
    void onReadyReadStandardOutput();
    void onReadyReadStandardError();
    void onProcessFinished(int exitCode, QProcess::ExitStatus status);
    void onErrorOccurred(QProcess::ProcessError error);

protected:
    // Called with each block of standard output.
    virtual void processReadStandardOutput(const QByteArray& block);

    // Runs the program with its arguments (never through a shell) and returns once it has
    // ended. False when it could not start, crashed, was interrupted, or when a program of
    // this runner still runs; a non-zero exit code is a normal end. The environment counts
    // only on the first run, which creates the process. A slot may delete the runner during
    // the run: the program is stopped and the run returns false, after which the caller must
    // not touch the runner.
    bool internalRunCommand(
        const QString& program, const QStringList& arguments, const QStringList& environment);

    // The check of setBinaryPermission() over the given program files, in order.
    static bool setBinaryPermission(const QStringList& programs);

private:
    // Terminates the program, then kills it if it does not end in a short while.
    void stopProcess();

    QPointer<QProcess> mProcess;
    QPointer<QEventLoop> mEventLoop;
    QByteArray mCurrentResponse;
    QPointer<Thread> mJobThread;
    bool mErrorFlag = false;
    QString mErrorString;
    QByteArray mLastRawError;
    bool mNoise = false;
    QString mWorkingDirectory;
};
