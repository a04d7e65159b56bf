#pragma once

#include <QFile>
#include <QString>

// A new version of a file, written to a temporary file beside it that only
// FileUtils::commitSaveFile renames over the target, once the data is on disk. Qt 5's QSaveFile
// syncs and renames in one step and drops the sync's error, so nothing could be checked between
// the two. A link stays a link and the file the system reaches through it is replaced (a
// dangling one is followed to where it points); as with QSaveFile, a new file gets the mode any
// new file gets, a replaced one keeps its permission bits, and a file destroyed without a
// commit leaves nothing behind. Where the file system allows it the temporary file has no name
// until the commit, so that a process killed while it writes leaves nothing either; elsewhere
// it is named "<target>.XXXXXX".
class CheckedSaveFile : public QFile {
    Q_OBJECT

public:
    explicit CheckedSaveFile(const QString& name = QString(), QObject* parent = nullptr);
    ~CheckedSaveFile() override;
    CheckedSaveFile(const CheckedSaveFile&) = delete;
    CheckedSaveFile& operator=(const CheckedSaveFile&) = delete;

    // The target as given, not the temporary file.
    QString fileName() const override;
    // Only while the file is not open.
    void setFileName(const QString& name);
    // Write-only: creates the temporary file. A target that is a folder or that cannot be
    // written is refused with QSaveFile's own texts.
    bool open(OpenMode mode) override;
    // Drops what was written: the temporary file is removed and the target stays as it was.
    // A file closed any other way can no longer be committed.
    void cancelWriting();

private:
    friend class FileUtils;

    // The commit's own steps; *error gets the system's reason.
    bool closeTemporary(QString* error);
    // Names an unnamed temporary file, then renames it over the target.
    bool renameOverTarget(QString* error);
    bool nameUnnamed(QString* error);
    void removeTemporary();

    QString mTarget;
    // What the rename replaces: the target with its links followed, set by open().
    QString mFinal;
    // The temporary file's name while it has one.
    QString mTemporary;
    // Keeps an unnamed temporary file alive once the file itself is closed, until it is named
    // at the commit; -1 for a named one.
    int mUnnamed = -1;
};
