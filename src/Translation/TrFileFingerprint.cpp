#include "TrFileFingerprint.h"

#include "FileUtils.h"

#include <QFileInfo>

TrFileFingerprint TrFileFingerprint::of(const QString& path)
{
    // The time and size come first: a change between them and the digest then shows in one or
    // the other.
    TrFileFingerprint fingerprint;
    const QFileInfo info(path);
    fingerprint.mExists = info.exists();
    if (fingerprint.mExists) {
        fingerprint.mSize = info.size();
        fingerprint.mModified = info.lastModified();
        fingerprint.mDigest = FileUtils::byteArrayMd5(path);
    }
    return fingerprint;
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
    return info.size() == mSize && info.lastModified() == mModified
        && FileUtils::byteArrayMd5(path) == mDigest;
}
