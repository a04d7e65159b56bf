#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace TestSupport {

// Another process holding (or trying) a project lock through the lock-holder helper
// program of the tests; it lets go when its input closes.
class LockHolder {
public:
    // mode is "file" or "folder".
    LockHolder(const QString& executable, const QString& mode, const QString& path);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // "locked", or "refused" followed by the error text.
    QString outcome();
    QString errorText();
    void kill();
    void release();

private:
    QProcess mProcess;
    QByteArray mOutput;
};

} // namespace TestSupport
