/*
 * Controls a child process through its pipes: its first output line is the outcome, the later
 * lines are the error text, and closing its input asks it to end.
 */
#include "LockHolder.h"

namespace TestSupport {

LockHolder::LockHolder(const QString& executable, const QString& mode, const QString& path)
{
    mProcess.setProgram(executable);
    mProcess.setArguments({ mode, path });
    mProcess.start();
}

LockHolder::~LockHolder()
{
    if (mProcess.state() != QProcess::NotRunning) {
        mProcess.kill();
        mProcess.waitForFinished(5000);
    }
}

QString LockHolder::outcome()
{
    // One read may bring less than a line, so reading goes on until a newline or a wait fails.
    while (!mOutput.contains('\n') && mProcess.waitForReadyRead(5000)) {
        mOutput += mProcess.readAllStandardOutput();
    }
    return QString::fromUtf8(mOutput).section('\n', 0, 0);
}

QString LockHolder::errorText()
{
    mProcess.closeWriteChannel();
    mProcess.waitForFinished(5000);
    // Appended, because outcome() may already have read part of the later lines.
    mOutput += mProcess.readAllStandardOutput();
    return QString::fromUtf8(mOutput).section('\n', 1);
}

void LockHolder::kill()
{
    mProcess.kill();
    mProcess.waitForFinished(5000);
}

void LockHolder::release()
{
    mProcess.closeWriteChannel();
    mProcess.waitForFinished(5000);
}

} // namespace TestSupport
