#include "TrFileFingerprint.h"

#include "FileUtils.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

TrFileFingerprint TrFileFingerprint::ofBytes(bool read, const QByteArray& bytes)
{
    TrFileFingerprint fingerprint;
    fingerprint.mExists = read;
    if (read) {
        fingerprint.mSize = bytes.size();
        fingerprint.mDigest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    }
    return fingerprint;
}

TrFileFingerprint TrFileFingerprint::of(const QString& path)
{
    const QFileInfo info(path);
    TrFileFingerprint fingerprint;
    fingerprint.mExists = info.exists();
    if (!info.isFile()) {
        // Absent, or no regular file (a pipe would wait for a writer): the latter matches nothing.
        fingerprint.mSize = -1;
        return fingerprint;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Compared as FileUtils digests a file it cannot read: its size and no bytes.
        fingerprint.mSize = info.size();
        fingerprint.mDigest = FileUtils::byteArrayMd5(path);
        return fingerprint;
    }
    return ofBytes(true, file.readAll());
}

bool TrFileFingerprint::matches(const QString& path) const
{
    const QFileInfo info(path);
    if (info.exists() != mExists) {
        return false;
    }
    if (!mExists) {
        return true;
    }
    return info.isFile() && info.size() == mSize && FileUtils::byteArrayMd5(path) == mDigest;
}
