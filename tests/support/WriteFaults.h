#pragma once

#include <QIODevice>

#include <memory>

// Faults that really fail a write, even for root (permission bits do not stop root).
namespace TestSupport {

// A write-only sink, open from the start, that accepts `capacity` bytes and then refuses
// every write as a full disk does.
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

// Sets the immutable attribute on a file while in scope: then not even root can remove or
// change it. isSet() is false where the file system does not keep that attribute.
class ScopedImmutableFile {
public:
    explicit ScopedImmutableFile(const QString& path);
    ~ScopedImmutableFile();
    ScopedImmutableFile(const ScopedImmutableFile&) = delete;
    ScopedImmutableFile& operator=(const ScopedImmutableFile&) = delete;

    bool isSet() const { return mSet; }

private:
    bool setFlag(bool on);

    QByteArray mPath;
    bool mSet = false;
};

// Takes from a folder the right to add a file while in scope: its write bits, and for root,
// whom they do not stop, the immutable attribute too. isSet() is false where neither stops a
// new file; reason() is the system's text for a file refused there.
class ScopedReadOnlyFolder {
public:
    explicit ScopedReadOnlyFolder(const QString& path);
    ~ScopedReadOnlyFolder();
    ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
    ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;

    bool isSet() const { return mRefusal != 0; }
    QString reason() const;

private:
    // 0 when a file could be made there, or the errno it was refused with.
    int probe() const;

    QByteArray mPath;
    unsigned mMode = 0;
    std::unique_ptr<ScopedImmutableFile> mImmutable;
    int mRefusal = 0;
};

} // namespace TestSupport
