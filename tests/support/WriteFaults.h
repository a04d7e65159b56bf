#pragma once

#include <QIODevice>

// Faults that really fail a write, even for root (permission bits do not stop root).
namespace TestSupport {

// A write-only sink that accepts `capacity` bytes and then refuses every write.
class FailingWriteDevice : public QIODevice {
public:
    explicit FailingWriteDevice(qint64 capacity);

    QByteArray received() const { return mReceived; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    qint64 mCapacity;
    QByteArray mReceived;
};

// Lowers this process's file-size limit while in scope, so writes past `bytes` fail with EFBIG
// on any file system (SIGXFSZ is ignored meanwhile).
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(qint64 bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    quint64 mPreviousSoftLimit = 0;
    void (*mPreviousHandler)(int) = nullptr;
};

} // namespace TestSupport
