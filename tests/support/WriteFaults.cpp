#include "WriteFaults.h"

#include <csignal>
#include <sys/resource.h>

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

} // namespace TestSupport
