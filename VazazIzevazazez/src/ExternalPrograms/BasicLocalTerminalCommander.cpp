#include "BasicLocalTerminalCommander.h"

#include "LogUtils.h"
#include "MessageBoxQuorv.h"
#include "Thread.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace {

const int kStartTimeoutMs = 30000;
const int kFinishTimeoutMs = 30000;
// How long a terminated program gets to end before it is killed.
const int kTerminateGraceMs = 1000;
// Cancellation must stop a silent program too, not only one that prints.
const int kCancelCheckIntervalMs = 50;

// The programs that setBinaryPermission() prepares; this product ships none.
QStringList auxiliaryPrograms()
{
    return {};
}

bool onGraphicalThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<QApplication*>(app) && QThread::currentThread() == app->thread();
}

} // namespace

BasicLocalTerminalCommander::BasicLocalTerminalCommander(QObject* parent, Thread* jobThread)
    : QObject(parent)
    , mJobThread(jobThread)
{
}

BasicLocalTerminalCommander::~BasicLocalTerminalCommander()
{
    if (!mProcess)
        return;
    // Its last signals must not reach a runner that is going away.
    mProcess->disconnect(this);
    if (mEventLoop) {
        // Deleted from a slot during a run: the run returns, and nobody is left to wait for
        // its program.
        mEventLoop->quit();
        stopProcess();
    } else if (mProcess->state() != QProcess::NotRunning) {
        mProcess->waitForFinished(kFinishTimeoutMs);
    }
}

void BasicLocalTerminalCommander::setWorkingDirectory(const QString& folder)
{
    mWorkingDirectory = folder;
}

void BasicLocalTerminalCommander::setEnabledNoise(bool enabled)
{
    mNoise = enabled;
}

QByteArray BasicLocalTerminalCommander::currentResponse() const
{
    return mCurrentResponse;
}

QString BasicLocalTerminalCommander::errorString() const
{
    return mErrorString;
}

QByteArray BasicLocalTerminalCommander::lastRawError() const
{
    return mLastRawError;
}

bool BasicLocalTerminalCommander::isCancelRequested() const
{
    return mJobThread && mJobThread->isCancelRequested();
}

bool BasicLocalTerminalCommander::isInterruptionRequeted() const
{
    if (!mJobThread)
        return false;
    return mJobThread->isCancelRequested() || mJobThread->isInterruptionRequested();
}

bool BasicLocalTerminalCommander::internalRunCommand(
    const QString& program, const QStringList& arguments, const QStringList& environment)
{
    // Reached again from the local loop of a run in progress, or after a program that would
    // not die: that run's results stay as they are.
    if (mProcess && mProcess->state() != QProcess::NotRunning) {
        LOG_ERROR << "A program is still running, refused to start" << program;
        return false;
    }
    mCurrentResponse.clear();
    mLastRawError.clear();
    mErrorFlag = false;
    mErrorString.clear();

    if (!mProcess) {
        mProcess = new QProcess(this);
        if (!environment.isEmpty())
            mProcess->setEnvironment(environment);
        connect(mProcess, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &BasicLocalTerminalCommander::onProcessFinished);
        connect(mProcess, &QProcess::readyReadStandardOutput, this,
            &BasicLocalTerminalCommander::onReadyReadStandardOutput);
        connect(mProcess, &QProcess::readyReadStandardError, this,
            &BasicLocalTerminalCommander::onReadyReadStandardError);
        connect(mProcess, &QProcess::errorOccurred, this,
            &BasicLocalTerminalCommander::onErrorOccurred);
    }
    if (!mWorkingDirectory.isEmpty())
        mProcess->setWorkingDirectory(mWorkingDirectory);

    mProcess->start(program, arguments, QIODevice::ReadWrite);
    // Nothing is written to the programs: a program that reads its input sees its end.
    mProcess->closeWriteChannel();
    if (isInterruptionRequeted() || mErrorFlag) {
        stopProcess();
        return false;
    }
    mProcess->waitForStarted(kStartTimeoutMs);
    if (isInterruptionRequeted() || mErrorFlag) {
        stopProcess();
        return false;
    }

    QEventLoop loop;
    mEventLoop = &loop;
    QTimer cancelCheck;
    cancelCheck.setInterval(kCancelCheckIntervalMs);
    connect(&cancelCheck, &QTimer::timeout, this, [this] {
        if (isInterruptionRequeted())
            quitLoop();
    });
    cancelCheck.start();
    const QPointer<BasicLocalTerminalCommander> alive(this);
    // The program may have ended already, its signals delivered during the start wait.
    if (mProcess->state() != QProcess::NotRunning)
        loop.exec();
    cancelCheck.stop();
    // A slot deleted the runner during the run, which ended the loop.
    if (!alive)
        return false;
    mEventLoop = nullptr;

    const bool interrupted = isInterruptionRequeted();
    stopProcess();
    return !interrupted && !mErrorFlag;
}

void BasicLocalTerminalCommander::stopProcess()
{
    if (!mProcess)
        return;
    // Until it runs the program, the child is a copy of this process with its signal
    // handlers: a terminate request would reach those.
    if (mProcess->state() == QProcess::Starting)
        mProcess->waitForStarted(kTerminateGraceMs);
    if (mProcess->state() == QProcess::NotRunning)
        return;
    if (mProcess->state() == QProcess::Running) {
        mProcess->terminate();
        if (mProcess->waitForFinished(kTerminateGraceMs))
            return;
    }
    mProcess->kill();
    mProcess->waitForFinished(kTerminateGraceMs);
}

void BasicLocalTerminalCommander::quitLoop()
{
    if (mEventLoop && mEventLoop->isRunning())
        mEventLoop->quit();
    if (mProcess && mProcess->state() == QProcess::Running && isCancelRequested()) {
        LOG_DEFAULT << " m_process->terminate();";
        mProcess->terminate();
    }
}

void BasicLocalTerminalCommander::onReadyReadStandardOutput()
{
    if (!mProcess)
        return;
    const QByteArray block = mProcess->readAllStandardOutput();
    mCurrentResponse.append(block);
    if (isInterruptionRequeted()) {
        quitLoop();
        return;
    }
    if (mNoise) {
        const QPointer<BasicLocalTerminalCommander> alive(this);
        // As a C string: the text ends at the first zero byte.
        emit noiseSended(QString::fromUtf8(block.constData()));
        if (!alive)
            return;
    }
    processReadStandardOutput(block);
}

void BasicLocalTerminalCommander::onReadyReadStandardError()
{
    if (!mProcess)
        return;
    mLastRawError = mProcess->readAllStandardError();
    mErrorString = QStringLiteral("Standard error");
}

void BasicLocalTerminalCommander::onProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    quitLoop();
}

void BasicLocalTerminalCommander::onErrorOccurred(QProcess::ProcessError error)
{
    mErrorFlag = true;
    mErrorString = QStringLiteral("Error : %1  code=%2")
                       .arg(mProcess ? mProcess->errorString() : QString())
                       .arg(static_cast<int>(error));
    quitLoop();
}

void BasicLocalTerminalCommander::processReadStandardOutput(const QByteArray& block) { }

bool BasicLocalTerminalCommander::setBinaryPermission()
{
    return setBinaryPermission(auxiliaryPrograms());
}

bool BasicLocalTerminalCommander::setBinaryPermission(const QStringList& programs)
{
    const QFileDevice::Permissions executable = QFileDevice::ExeOwner | QFileDevice::ExeUser
        | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    for (const QString& path : programs) {
        QFile::setPermissions(path, QFile::permissions(path) | executable);
        const QFileDevice::Permissions granted = QFile::permissions(path);
        if (granted.testFlag(QFileDevice::ExeOwner) && granted.testFlag(QFileDevice::ExeUser)
            && granted.testFlag(QFileDevice::ExeOther)) {
            continue;
        }

        // Permissions the file system does not keep: the program may run all the same.
        QProcess process;
        process.start(path, QStringList());
        process.closeWriteChannel();
        const bool ran = process.waitForFinished(kFinishTimeoutMs)
            && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (ran)
            continue;
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kTerminateGraceMs);
        }
        const QString text
            = QStringLiteral("#1 Cant exec a ssh component '%1'").arg(QFileInfo(path).fileName());
        if (onGraphicalThread())
            MessageBoxQuorv::warning(nullptr, QString(), text, QMessageBox::Ok);
        else
            LOG_ERROR << text;
        return false;
    }
    return true;
}
