#include "WriteFaults.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace TestSupport {

FailingWriteDevice::FailingWriteDevice(qint64 capacity)
    : mCapacity(capacity)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 FailingWriteDevice::readData(char*, qint64)
{
    return -1;
}

qint64 FailingWriteDevice::writeData(const char* data, qint64 maxSize)
{
    const qint64 room = mCapacity - mReceived.size();
    if (room <= 0) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    const qint64 accepted = qMin(room, maxSize);
    mReceived.append(data, static_cast<int>(accepted));
    return accepted;
}

ScopedFileSizeLimit::ScopedFileSizeLimit(qint64 bytes)
{
    mPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    mPreviousSoftLimit = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(mPreviousSoftLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, mPreviousHandler);
}

ScopedImmutableFile::ScopedImmutableFile(const QString& path)
    : mPath(QFile::encodeName(path))
{
    mSet = setFlag(true);
}

ScopedImmutableFile::~ScopedImmutableFile()
{
    if (mSet) {
        setFlag(false);
    }
}

bool ScopedImmutableFile::setFlag(bool on)
{
    const int fd = ::open(mPath.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace TestSupport
