#include "FileUtils.h"

#include "LogUtils.h"
#include "StringUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>

namespace {

void setError(QString* error, const QString& text)
{
    if (error) {
        *error = text;
    }
}

void reportOpenFailure(const QString& filePath, QString* error)
{
    setError(error, FileUtils::tr("Cannot open (WriteOnly) %1").arg(filePath));
    LOG_ERROR << "cannot open file " << filePath;
}

void reportWriteFailure(const QString& filePath, QString* error)
{
    setError(error, FileUtils::tr("Cannot write datas (WriteOnly) in %1").arg(filePath));
}

QByteArray fileDigest(const QString& filePath, QCryptographicHash::Algorithm algorithm)
{
    QCryptographicHash hash(algorithm);
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly)) {
        hash.addData(&file);
    }
    return hash.result();
}

// Probes with a uniquely named file, so a user's own file (or link) of the same name is never
// overwritten or followed; the probe is removed when it goes out of scope.
bool writeProbeFile(const QString& probePath, QString* error)
{
    if (!FileUtils::fileMkPath(probePath, error)) {
        return false;
    }
    QTemporaryFile probe(probePath);
    if (!probe.open()) {
        reportOpenFailure(probePath, error);
        return false;
    }
    const QByteArray data("data_test");
    if (probe.write(data) != data.size() || !probe.flush()) {
        reportWriteFailure(probePath, error);
        return false;
    }
    return true;
}

QString htmlEscapedAttribute(const QString& text)
{
    // The link's attribute is quoted with apostrophes, which toHtmlEscaped leaves alone.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

} // namespace

QByteArray FileUtils::readFileContent(const QString& filePath, bool logFailure)
{
    if (filePath.isEmpty()) {
        return QByteArray();
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (logFailure) {
            LOG_DEFAULT << "FileUtils::readFileContent error : " << filePath
                        << " ne peut etre ouvert !";
        }
        return QByteArray();
    }
    return file.readAll();
}

bool FileUtils::writeFileContent(const QString& filePath, const QByteArray& data, QString* error)
{
    if (filePath.isEmpty()) {
        return false;
    }
    if (!fileMkPath(filePath, error)) {
        return false;
    }
    // Written to a temporary file renamed over the target on commit, so a full disk or a
    // crash never leaves a truncated file behind.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        reportOpenFailure(filePath, error);
        return false;
    }
    // Qt 5's commit() renames even after a failed flush, so the flush and the size are
    // checked first: a short write must never replace the old content.
    if (file.write(data) != data.size() || !file.flush() || file.size() != data.size()) {
        file.cancelWriting();
        reportWriteFailure(filePath, error);
        return false;
    }
    if (!file.commit()) {
        reportWriteFailure(filePath, error);
        return false;
    }
    return true;
}

bool FileUtils::replaceInFile(
    const QString& filePath, const QString& toFind, const QString& replacement)
{
    // Decoded whole: stopping at a zero byte would cut the rest of the file off when it is
    // written back.
    const QByteArray content = readFileContent(filePath, false);
    QString text = QString::fromUtf8(content.constData(), content.size());
    if (text.isEmpty()) {
        return false;
    }
    text.replace(toFind, replacement, Qt::CaseSensitive);
    return writeFileContent(filePath, text.toUtf8());
}

bool FileUtils::fileMkPath(const QString& filePath, QString* error)
{
    const QString folder
        = filePath.isEmpty() ? QDir::currentPath() : QFileInfo(filePath).absolutePath();
    if (QDir().mkpath(folder)) {
        return true;
    }
    setError(error, QStringLiteral("(fileMkPath) Cant create folder '%1' !").arg(folder));
    return false;
}

bool FileUtils::old::forceDirectoryCreationForAFile(const QString& filePath, QString* error)
{
    const int lastSlash = filePath.lastIndexOf(QLatin1Char('/'));
    const QString folder = lastSlash < 0 ? filePath : filePath.left(lastSlash + 1);
    if (QFileInfo(folder).isDir()) {
        return true;
    }

    bool failed = false;
    for (int slash = folder.indexOf(QLatin1Char('/')); slash >= 0;
         slash = folder.indexOf(QLatin1Char('/'), slash + 1)) {
        // The empty prefix before a leading "/" is the current folder.
        const QString prefix = folder.left(slash);
        if (prefix.isEmpty() || QFileInfo(prefix).isDir()) {
            continue;
        }
        if (!QDir().mkdir(prefix)) {
            const QString text = QStringLiteral("Mkdir fail on \"%1\"").arg(prefix);
            setError(error, text);
            LOG_ERROR << text;
            failed = true;
        }
    }
    if (failed) {
        const QString text
            = QStringLiteral("The folder '") + folder + QStringLiteral("' cannot be created!");
        setError(error, text);
        LOG_ERROR << text;
        return false;
    }
    return true;
}

bool FileUtils::forceCopy(const QString& sourcePath, const QString& destinationPath)
{
    if (!QFile::exists(sourcePath)) {
        LOG_ERROR << sourcePath << " est introuvable !! (forceCopy)";
        return false;
    }
    const QFileInfo destination(destinationPath);
    // A dangling link is not reported by exists() but would still block the copy.
    if ((destination.exists() || destination.isSymLink()) && !QFile::remove(destinationPath)) {
        LOG_ERROR << "FileUtils::forceCopy can't remove " << destinationPath;
        return false;
    }
    fileMkPath(destinationPath);
    QFile source(sourcePath);
    if (!source.copy(destinationPath)) {
        LOG_ERROR << "FileUtils::forceCopy can't copy" << sourcePath << destinationPath
                  << " error=" << static_cast<int>(source.error());
        return false;
    }
    return true;
}

int FileUtils::segmentedCopy(QIODevice& source, QIODevice& destination, int segmentSize)
{
    const qint64 segment = std::max(segmentSize, 1);
    qint64 total = 0;
    for (qint64 available = source.bytesAvailable(); available > 0;
         available = source.bytesAvailable()) {
        const QByteArray data = source.read(std::min(available, segment));
        // A failed read would otherwise leave the same bytes available forever.
        if (data.isEmpty()) {
            break;
        }
        const qint64 written = destination.write(data);
        if (written > 0) {
            total += written;
        }
        // Only bytes that reached the destination count as moved.
        if (written != data.size()) {
            break;
        }
    }
    return static_cast<int>(total);
}

QString FileUtils::md5FromDatas(const QByteArray& data)
{
    return StringUtils::byteArrayToString(
        QCryptographicHash::hash(data, QCryptographicHash::Md5), 16);
}

QString FileUtils::md5(const QString& filePath)
{
    return StringUtils::byteArrayToString(byteArrayMd5(filePath), 16);
}

QByteArray FileUtils::byteArrayMd5(const QString& filePath)
{
    return fileDigest(filePath, QCryptographicHash::Md5);
}

QString FileUtils::sha1(const QString& filePath)
{
    return StringUtils::byteArrayToString(fileDigest(filePath, QCryptographicHash::Sha1), 16);
}

bool FileUtils::checkWritingRightInFolder(
    const QString& folderPath, const QString& folderLabel, QString* error)
{
    QString folder = QDir::cleanPath(folderPath);
    if (folder.isEmpty()) {
        setError(error, tr("Folder is not valid ! (empty)"));
        return false;
    }
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    QString writeError;
    if (writeProbeFile(folder + QStringLiteral("check_write"), &writeError)) {
        return true;
    }
    setError(error,
        folderLabel.isEmpty() ? writeError
                              : tr("Cant write in %1 error=%2").arg(folderLabel, writeError));
    return false;
}

QString FileUtils::labelWorkingFolderBlocked(
    const QString& folderPath, const QString& documentationUrl)
{
    const QString link = QStringLiteral("<a href='%1'>%2</a>")
                             .arg(htmlEscapedAttribute(documentationUrl), tr("Documentation"));
    QString text
        = tr("Your working folder %1 seem not accessible en write, change it or consult %2")
              .arg(htmlEscapedAttribute(folderPath), link);
    text.replace(QLatin1String("\n"), QLatin1String("<br>"));
    return text;
}

void FileUtils::setFileHiddenOnWindows(const QString& filePath)
{
    // Only Windows keeps a hidden attribute; elsewhere a leading dot already hides a file.
    Q_UNUSED(filePath)
}
