#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QIODevice;

// Whole-file input and output, digests and folder checks. Never instantiated.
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
    };

    static QByteArray readFileContent(const QString& filePath, bool logFailure = true);
    // Replaces the file atomically: on any failure the previous content stays.
    static bool writeFileContent(
        const QString& filePath, const QByteArray& data, QString* error = nullptr);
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
};
