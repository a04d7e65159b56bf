#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class QDateTime;
class QFontMetrics;
class QIcon;
class QLocale;
class QIODevice;
class CheckedSaveFile;

// Whole-file input and output, digests, folder checks and folder walks. Never instantiated.
// Walks visit entries in name order ignoring case; no removal ever follows a symbolic link.
// The three members marked "toolkit" are defined in FileUtilsGui.cpp, part of QuorvUtils; the
// rest of the class is in QuorvUtilsCore, which needs no Gui, Widgets or D-Bus.
class FileUtils {
    Q_DECLARE_TR_FUNCTIONS(FileUtils)

public:
    FileUtils() = delete;

    // Kept for callers of the older folder operations.
    class old {
    public:
        old() = delete;

        // Creates every folder level of filePath (up to its last "/"); never the file itself.
        static bool forceDirectoryCreationForAFile(
            const QString& filePath, QString* error = nullptr);
        // Removes the folder and, when recursive, its sub-folders down to depthLimit levels.
        // A path that is itself a link loses only the link.
        static bool removeDirectory(
            const QString& folderPath, bool recursive, QString* error, int depthLimit);
    };

    static bool folderExists(const QString& path);
    // Hidden entries do not count; a missing folder is empty.
    static bool directoryIsEmpty(const QString& folderPath);
    // Adds to *fileCount and moves *lastModification forward; never resets them.
    static qint64 folderSize(
        const QString& folderPath, int* fileCount = nullptr, QDateTime* lastModification = nullptr);
    // Appends prefix + the relative name of every regular file; returns how many it appended.
    static int listFilesInFileSystem(
        const QString& folderPath, QStringList& names, bool recursive, QString prefix = QString());
    static bool listDirectoriesInFileSystem(
        const QString& folderPath, QStringList& folders, bool recursive);
    static bool listFolderName(const QString& folderPath, QStringList& names);
    static bool copyDir(
        const QString& sourceFolder, const QString& destinationFolder, bool keepDestination);
    static bool removeContentDirectory(const QString& folderPath, bool recursive);
    static int removeEmptyDirs(const QString& folderPath, bool recursive);
    // Toolkit.
    static QIcon iconFromFilename(const QString& filePath);

    static QByteArray readFileContent(const QString& filePath, bool logFailure = true);
    // Replaces the file atomically: on any failure the previous content stays, and *error says
    // what failed followed by the system's reason when there is one. beforeCommit, when given,
    // is asked once every byte is on the disk, right before the file is replaced: when it
    // returns false nothing is replaced and *error is what it set.
    static bool writeFileContent(const QString& filePath, const QByteArray& data,
        QString* error = nullptr, const std::function<bool(QString* error)>& beforeCommit = {});
    // The one way a file we write replaces its target, in this order: refuses a target that
    // exists and is not a regular file once links are followed (a link to a regular file keeps
    // the link and replaces the file it names); flushes and checks that every byte written
    // reached the file; syncs the data to the disk (a file system that cannot sync is no
    // failure); closes; asks lastCheck, when given; and only then renames, giving an unnamed
    // temporary file its name right before. On any failure the target keeps its previous
    // content, no temporary file is left, and *error gets the reason: the system's own for a
    // failed step, or what lastCheck set when it said no.
    static bool commitSaveFile(CheckedSaveFile& file, QString* error = nullptr,
        const std::function<bool(QString* error)>& lastCheck = {});
    // For tests only: stand-ins for the save's steps, for every save of the process until set
    // again; each is given the file's name as the caller gave it. unnamedTemporary runs as a
    // save file opens and returns 0, or the errno that refuses it an unnamed temporary file
    // (as a file system without them does), so that it makes a named one; sync replaces the
    // sync of the data and returns 0 or the errno it fails with; beforeRename runs once every
    // check has passed, right before the rename. An empty member is the real step.
    struct CommitSteps {
        std::function<int(const QString& fileName)> unnamedTemporary;
        std::function<int(const QString& fileName, int descriptor)> sync;
        std::function<void(const QString& fileName)> beforeRename;
    };
    static void setCommitStepsForTests(const CommitSteps& steps);
    // Writes every byte of data; a short write is tried again with the rest, since only the next
    // attempt tells why the device stopped. On failure *error gets the device's reason, or the
    // system's for the failed write when the device has none.
    static bool writeAll(QIODevice& device, const QByteArray& data, QString* error = nullptr);
    static bool replaceInFile(
        const QString& filePath, const QString& toFind, const QString& replacement);
    static bool fileMkPath(const QString& filePath, QString* error = nullptr);
    static bool forceCopy(const QString& sourcePath, const QString& destinationPath);
    // Returns the number of bytes written to the destination.
    static int segmentedCopy(QIODevice& source, QIODevice& destination, int segmentSize);

    static QString md5FromDatas(const QByteArray& data);
    static QString md5(const QString& filePath);
    static QByteArray byteArrayMd5(const QString& filePath);
    static QString sha1(const QString& filePath);

    static bool checkWritingRightInFolder(
        const QString& folderPath, const QString& folderLabel, QString* error = nullptr);
    static QString labelWorkingFolderBlocked(
        const QString& folderPath, const QString& documentationUrl);
    static void setFileHiddenOnWindows(const QString& filePath);

    // Path texts ("/" only; the file system is never consulted).
    static QString lastPartOfFolder(const QString& path);
    static QString nameOfLastPartFolder(const QString& path);
    static QString parentFolder(const QString& path);
    // Toolkit.
    static QString elidedFolder(const QFontMetrics& metrics, const QString& path, int width);

    // File names.
    static QString normalizeFilename(const QString& name);
    static QString regExpFilename();
    static bool checkNameFileValidity(const QString& name);
    static QString fixNameFileValidity(const QString& name);
    static QString fileSizeToString(qint64 size, const QLocale* locale = nullptr);

    // Toolkit: shows the file selected in the desktop's file manager.
    static void showFileInFolder(const QString& filePath);

private:
    friend class CheckedSaveFile;
    static CommitSteps currentCommitSteps();
};
