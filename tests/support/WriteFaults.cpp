/*
 * Makes writes fail through a device with a fixed capacity, or through the kernel's own limits,
 * mode bits and inode attributes. Each scoped type changes the state in its constructor and puts
 * it back in its destructor. The folder type builds on the file one, adding the immutable
 * attribute only when a trial file shows that cleared write bits were not enough.
 */
#include "WriteFaults.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
    // A write that crosses the limit is taken in part: with capacity 10 and 8 bytes held, a 5-byte
    // write stores 2 and returns 2, and the next returns -1.
    const qint64 accepted = qMin(room, maxSize);
    mReceived.append(data, static_cast<int>(accepted));
    return accepted;
}

ScopedFileSizeLimit::ScopedFileSizeLimit(qint64 bytes)
{
    // Ignored before the limit drops, since the signal's default action ends the process.
    mPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    mPreviousSoftLimit = limit.rlim_cur;
    // The hard limit stays, so an unprivileged process can raise the soft one again.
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
    // Read-only access is enough for these ioctls and also opens a folder, which
    // ScopedReadOnlyFolder passes.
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

ScopedReadOnlyFolder::ScopedReadOnlyFolder(const QString& path)
    : mPath(QFile::encodeName(path))
{
    struct stat status { };
    if (::stat(mPath.constData(), &status) != 0) {
        return;
    }
    mMode = status.st_mode & 07777;
    ::chmod(mPath.constData(), mMode & ~mode_t(0222));
    mRefusal = probe();
    if (mRefusal == 0) {
        mImmutable = std::make_unique<ScopedImmutableFile>(path);
        mRefusal = probe();
    }
}

ScopedReadOnlyFolder::~ScopedReadOnlyFolder()
{
    // An immutable folder refuses chmod, so the attribute must go first.
    mImmutable.reset();
    ::chmod(mPath.constData(), mode_t(mMode));
}

QString ScopedReadOnlyFolder::reason() const
{
    return qt_error_string(mRefusal);
}

int ScopedReadOnlyFolder::probe() const
{
    const QByteArray name = mPath + "/.read-only-probe";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        return errno;
    }
    ::close(fd);
    ::unlink(name.constData());
    return 0;
}

} // namespace TestSupport
