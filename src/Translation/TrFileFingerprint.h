#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a file was when a run read it (absent, or its size, time and a digest of its bytes), to
// tell before replacing it whether someone changed it since.
class TrFileFingerprint {
public:
    TrFileFingerprint() = default;

    // Taken before the file is parsed: a change made from then on, even while it is parsed,
    // shows as a difference.
    static TrFileFingerprint of(const QString& path);
    // Still the same file: still absent, or the same size, time and bytes. The digest is what
    // catches an edit of the same size whose time was set back.
    bool matches(const QString& path) const;

private:
    bool mExists = false;
    qint64 mSize = 0;
    QDateTime mModified;
    QByteArray mDigest;
};
