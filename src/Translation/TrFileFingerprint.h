#pragma once

#include <QByteArray>
#include <QString>

// What a file was when a run read it (absent, or the size and a digest of the bytes read), to
// tell before replacing it whether someone changed it since.
class TrFileFingerprint {
public:
    TrFileFingerprint() = default;

    // Of the very bytes that were parsed, so that a save landing while the file was read
    // counts as read; an absent file when read is false.
    static TrFileFingerprint ofBytes(bool read, const QByteArray& bytes);
    // Reads the file once, for a target that is not parsed.
    static TrFileFingerprint of(const QString& path);
    // Still the same file: still absent, or the same bytes (the size first, then the digest).
    // A time that changed alone is no change: tools and checkouts touch files they leave as
    // they are.
    bool matches(const QString& path) const;

private:
    bool mExists = false;
    qint64 mSize = 0;
    QByteArray mDigest;
};
