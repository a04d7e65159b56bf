/*
 * Reads, writes, hashes, copies, lists and removes files and folders, and derives names from
 * paths. A write creates the missing folders, fills a temporary file through writeAll, then hands
 * it to commitSaveFile, which flushes, syncs, closes, runs the caller's last check and renames, in
 * that order. Walks that follow linked folders carry a WalkChain to stop loops, while removals
 * treat a link as an entry of its own. Many functions take an optional error string that is filled
 * on failure. The replaceable commit steps are shared between threads and guarded by a mutex.
 */
#include "FileUtils.h"

#include "CheckedSaveFile.h"
#include "LogUtils.h"
#include "StringUtils.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A null pointer means the caller wants no text, so the functions below pass theirs on without
// checking it.
void setError(QString* error, const QString& text)
{
    if (error) {
        *error = text;
    }
}

// The system's reason, when known, follows the text: "... in /a/b.ts : No space left on device".
QString withReason(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : text + QStringLiteral(" : ") + reason;
}

// Open failures are also logged here; write failures only reach the caller through the error text.
void reportOpenFailure(const QString& filePath, QString* error, const QString& reason = QString())
{
    setError(error, withReason(FileUtils::tr("Cannot open (WriteOnly) %1").arg(filePath), reason));
    LOG_ERROR << "cannot open file " << filePath;
}

void reportWriteFailure(const QString& filePath, QString* error, const QString& reason = QString())
{
    setError(error,
        withReason(FileUtils::tr("Cannot write datas (WriteOnly) in %1").arg(filePath), reason));
}

// Why a write failed. A file often keeps no reason of its own after a short write or a failed
// flush ("Unknown error"), so the system's for the call that failed comes first; other devices
// keep their reason in their error text. Empty when nothing says.
QString writeFailureReason(const QIODevice& device, int errorNumber)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (!file) {
        return device.errorString();
    }
    if (errorNumber) {
        return qt_error_string(errorNumber);
    }
    return file->error() != QFileDevice::NoError ? file->errorString() : QString();
}

// A file that cannot be opened gives the digest of no data, the same value as an empty file, so
// callers cannot tell the two apart from the result.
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
    // The name has no XXXXXX placeholder, so QTemporaryFile appends a dot and random characters to
    // it.
    QTemporaryFile probe(probePath);
    if (!probe.open()) {
        reportOpenFailure(probePath, error);
        return false;
    }
    const QByteArray data("data_test");
    // The write alone may only fill a buffer; the flush makes a full disk or an exceeded quota
    // show up here.
    if (probe.write(data) != data.size() || !probe.flush()) {
        reportWriteFailure(probePath, error);
        return false;
    }
    return true;
}

QMutex commitStepsMutex;
FileUtils::CommitSteps commitSteps;

// 0, or the errno the sync of the file's data failed with.
int syncData(const QFileDevice& file, const FileUtils::CommitSteps& steps)
{
    const int descriptor = file.handle();
    // A replacement step receives the target's name as well as the descriptor, and must return 0
    // or an errno value just as the real sync does.
    if (steps.sync) {
        return steps.sync(file.fileName(), descriptor);
    }
    int result = 0;
    // A signal can interrupt the sync before it is finished, so EINTR means try again and not
    // failure.
    do {
        result = ::fdatasync(descriptor);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

bool isDirectory(const QByteArray& path)
{
    // stat follows links, so a link to a folder counts as a folder.
    struct stat status { };
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Creates the folder and the parents it lacks, as QDir::mkpath does; 0, or the errno of the
// level that could not be made. A level that exists but is no folder is "Not a directory".
int makeFolders(const QByteArray& folder)
{
    // The deepest level is tried first, so a single call is enough when the parent already exists.
    // The process's umask narrows the 0777 mode.
    if (::mkdir(folder.constData(), 0777) == 0) {
        return 0;
    }
    int failure = errno;
    // ENOENT means a parent is missing. For /a/b/c with only /a present, the first mkdir fails,
    // the recursive call makes /a/b, and the second mkdir makes /a/b/c.
    if (failure == ENOENT) {
        const int slash = folder.lastIndexOf('/');
        // No slash, or only the one at the root, leaves no parent to create, which also ends the
        // recursion.
        if (slash < 1) {
            return failure;
        }
        const int parent = makeFolders(folder.left(slash));
        if (parent != 0) {
            return parent;
        }
        if (::mkdir(folder.constData(), 0777) == 0) {
            return 0;
        }
        failure = errno;
    }
    // Reached from either attempt, so a folder that another process creates between the two calls
    // still counts as success.
    if (failure == EEXIST) {
        return isDirectory(folder) ? 0 : ENOTDIR;
    }
    return failure;
}

QString htmlEscapedAttribute(const QString& text)
{
    // The link's attribute is quoted with apostrophes, which toHtmlEscaped leaves alone.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

} // namespace

// An empty result stands for an empty path, an unreadable file and an empty file alike; only the
// log tells an open failure apart.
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

// Returns true only after the rename. An empty path is refused without any error text, and
// beforeCommit may be empty when no last check is wanted.
bool FileUtils::writeFileContent(const QString& filePath, const QByteArray& data, QString* error,
    const std::function<bool(QString*)>& beforeCommit)
{
    if (filePath.isEmpty()) {
        return false;
    }
    if (!fileMkPath(filePath, error)) {
        return false;
    }
    // Written to a temporary file renamed over the target on commit, so a full disk or a
    // crash never leaves a truncated file behind.
    CheckedSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        reportOpenFailure(filePath, error, file.errorString());
        return false;
    }
    QString reason;
    if (!writeAll(file, data, &reason)) {
        file.cancelWriting();
        reportWriteFailure(filePath, error, reason);
        return false;
    }
    // The check's own refusal is its caller's text, not a write failure.
    bool refused = false;
    // Remembers that the check said no, because commitSaveFile returns the same false for a
    // refusal and for an I/O failure.
    const auto lastCheck = [&](QString* checkError) {
        refused = !beforeCommit(checkError);
        return !refused;
    };
    // An empty beforeCommit must be passed on as an empty function: wrapped in the lambda it would
    // look callable, and calling it would throw.
    if (!commitSaveFile(
            file, &reason, beforeCommit ? lastCheck : std::function<bool(QString*)>())) {
        if (refused) {
            setError(error, reason);
        } else {
            reportWriteFailure(filePath, error, reason);
        }
        return false;
    }
    return true;
}

// Expects all data to have been written to file already. Until the rename, the steps here work on
// the temporary file, so a failure before it leaves the target's content as it was.
bool FileUtils::commitSaveFile(
    CheckedSaveFile& file, QString* error, const std::function<bool(QString*)>& lastCheck)
{
    if (!file.isOpen()) {
        file.cancelWriting();
        setError(error, tr("Cannot write %1").arg(file.fileName()));
        return false;
    }
    // A rename puts a regular file in the place of whatever the name leads to: a pipe or a
    // device node would be replaced.
    const QFileInfo target(file.fileName());
    // QFileInfo follows links, so a link to a regular file passes, and so does a name that does
    // not exist yet.
    if (target.exists() && !target.isFile()) {
        file.cancelWriting();
        setError(error, tr("%1 is not a regular file").arg(target.canonicalFilePath()));
        return false;
    }
    // A small file whose only block is still buffered would otherwise replace the old one
    // truncated.
    errno = 0;
    // The size must equal the write position: a shorter file means that some of the bytes never
    // arrived, even if no error was recorded.
    const bool written
        = file.flush() && file.error() == QFileDevice::NoError && file.size() == file.pos();
    // Saved at once, since later library calls may overwrite errno before the reason is built.
    const int flushErrno = errno;
    if (!written) {
        QString reason = writeFailureReason(file, flushErrno);
        if (reason.isEmpty()) {
            reason = tr("Cannot write %1").arg(file.fileName());
        }
        file.cancelWriting();
        setError(error, reason);
        return false;
    }
    // On the disk before the last check, so that only the rename follows it. Some disks report
    // a full or failing device at this step alone; a file system that cannot sync says EINVAL.
    const CommitSteps steps = currentCommitSteps();
    const int syncError = syncData(file, steps);
    // EINVAL is let through so that saving still works on file systems without sync support.
    if (syncError != 0 && syncError != EINVAL) {
        file.cancelWriting();
        setError(error, qt_error_string(syncError));
        return false;
    }
    QString reason;
    if (!file.closeTemporary(&reason)) {
        setError(error, reason);
        return false;
    }
    // The check writes straight into the caller's error string, so its own wording is kept. It
    // runs with the temporary file closed and the target not yet replaced.
    if (lastCheck && !lastCheck(error)) {
        file.cancelWriting();
        return false;
    }
    // Runs in the gap between the last check and the rename, where a test can change the target as
    // another process might.
    if (steps.beforeRename) {
        steps.beforeRename(file.fileName());
    }
    if (!file.renameOverTarget(&reason)) {
        setError(error, reason);
        return false;
    }
    return true;
}

// Affects later commits only; one that has already taken its copy finishes with the old steps.
void FileUtils::setCommitStepsForTests(const CommitSteps& steps)
{
    QMutexLocker lock(&commitStepsMutex);
    commitSteps = steps;
}

// Returns a copy so that the mutex is not held while the steps run; a step may therefore call
// setCommitStepsForTests without a deadlock.
FileUtils::CommitSteps FileUtils::currentCommitSteps()
{
    QMutexLocker lock(&commitStepsMutex);
    return commitSteps;
}

// A device may accept only part of the data. With 10 bytes and 4 accepted, next moves on by 4 and
// the loop continues with the remaining 6.
bool FileUtils::writeAll(QIODevice& device, const QByteArray& data, QString* error)
{
    const char* next = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        // Cleared before each write so that a failure without an errno is not explained by an
        // older, unrelated one.
        errno = 0;
        const qint64 written = device.write(next, left);
        // Zero counts as failure too, since retrying without progress could loop forever.
        if (written <= 0) {
            const QString reason = writeFailureReason(device, errno);
            setError(error, reason.isEmpty() ? device.errorString() : reason);
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// Returns false for an unreadable or empty file. When toFind does not occur, the file is still
// rewritten and the result is that of the write.
bool FileUtils::replaceInFile(
    const QString& filePath, const QString& toFind, const QString& replacement)
{
    // Decoded whole: stopping at a zero byte would cut the rest of the file off when it is
    // written back.
    const QByteArray content = readFileContent(filePath, false);
    // The file must be UTF-8: other byte sequences decode to replacement characters, which would
    // then be written back.
    QString text = QString::fromUtf8(content.constData(), content.size());
    if (text.isEmpty()) {
        return false;
    }
    text.replace(toFind, replacement, Qt::CaseSensitive);
    return writeFileContent(filePath, text.toUtf8());
}

// Creates the folder that holds filePath, not filePath itself: "/a/b/c.txt" makes /a/b. A trailing
// slash marks a folder, so "/a/b/" also makes /a/b.
bool FileUtils::fileMkPath(const QString& filePath, QString* error)
{
    const QString folder
        = filePath.isEmpty() ? QDir::currentPath() : QFileInfo(filePath).absolutePath();
    QByteArray native = QFile::encodeName(folder);
    // makeFolders finds the parent at the last slash, so a trailing one would make it take the
    // folder as its own parent. A lone "/" is kept.
    while (native.size() > 1 && native.endsWith('/')) {
        native.chop(1);
    }
    const int failure = makeFolders(native);
    if (failure == 0) {
        return true;
    }
    setError(error,
        withReason(QStringLiteral("(fileMkPath) Cant create folder '%1' !").arg(folder),
            qt_error_string(failure)));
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
    // Visits the prefixes from the top down, so each parent comes before its children: "a/b/c.txt"
    // gives the folder "a/b/" and the prefixes "a" and "a/b".
    for (int slash = folder.indexOf(QLatin1Char('/')); slash >= 0;
         slash = folder.indexOf(QLatin1Char('/'), slash + 1)) {
        // The empty prefix before a leading "/" is the current folder.
        const QString prefix = folder.left(slash);
        if (prefix.isEmpty() || QFileInfo(prefix).isDir()) {
            continue;
        }
        // A failure does not stop the loop, so the log names each level that could not be made.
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
        // Replaces the text of the single level, so the caller sees the whole folder's path.
        setError(error, text);
        LOG_ERROR << text;
        return false;
    }
    return true;
}

bool FileUtils::forceCopy(const QString& sourcePath, const QString& destinationPath)
{
    // Checked before anything is removed, so a missing source does not cost the caller the
    // existing destination.
    if (!QFile::exists(sourcePath)) {
        LOG_ERROR << sourcePath << " est introuvable !! (forceCopy)";
        return false;
    }
    // QFile::copy refuses to overwrite, so whatever already has the destination's name must go
    // first.
    const QFileInfo destination(destinationPath);
    // A dangling link is not reported by exists() but would still block the copy.
    if ((destination.exists() || destination.isSymLink()) && !QFile::remove(destinationPath)) {
        LOG_ERROR << "FileUtils::forceCopy can't remove " << destinationPath;
        return false;
    }
    // The result can be ignored: if the folder is missing, the copy below fails and is logged.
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
    // A size of zero or less becomes 1, since reading zero bytes would look like a failed read and
    // end the copy at once.
    const qint64 segment = std::max(segmentSize, 1);
    qint64 total = 0;
    // Copies what is available now and does not wait for more. With 10 bytes and a segment of 4,
    // the reads are 4, 4 and 2.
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
    // Cleaning can drop the trailing slash, so it is added again below before the probe's name is
    // joined on.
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
    // With a label, the message names the folder in the user's terms and appends the technical
    // reason; without one, the reason stands alone.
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
    // Both values go in through one arg call, so a "%2" inside the folder's name is not mistaken
    // for the link's place.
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

namespace {

// Names sort without regard to case, so walks visit entries in that order. Dot files appear only
// with QDir::Hidden, and dangling links, pipes and devices only with QDir::System. A folder that
// cannot be read gives an empty list.
QFileInfoList entriesOf(const QString& folder, QDir::Filters filters)
{
    return QDir(folder).entryInfoList(
        filters | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// The folders a walk is inside, by canonical path: a link that leads back into one of them is
// not followed again, so walks through linked folders always end.
class WalkChain {
public:
    // Enters a folder for the lifetime of the object. Leaving takes it out again, so the set holds
    // the current ancestors only, and two sibling links to one folder are both followed.
    class Scope {
    public:
        Scope(WalkChain& chain, const QString& folder)
            : mChain(chain)
            , mCanonical(QFileInfo(folder).canonicalFilePath())
        {
            // Fails for a folder that does not exist, whose canonical path is empty, and for one
            // the walk is already inside.
            mEntered = !mCanonical.isEmpty() && !mChain.mFolders.contains(mCanonical);
            if (mEntered) {
                mChain.mFolders.insert(mCanonical);
            }
        }
        ~Scope()
        {
            // A refused scope must not remove the path, because that entry belongs to the ancestor
            // that inserted it.
            if (mEntered) {
                mChain.mFolders.remove(mCanonical);
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        bool entered() const { return mEntered; }

    private:
        WalkChain& mChain;
        QString mCanonical;
        bool mEntered = false;
    };

private:
    QSet<QString> mFolders;
};

// Removes a file, a link (never what it points to) or a whole folder tree.
bool removeEntry(const QFileInfo& entry)
{
    // isDir follows links, so the link test is needed to keep the target's content out of the
    // removal.
    if (!entry.isDir() || entry.isSymLink()) {
        return QFile::remove(entry.absoluteFilePath());
    }
    const QString path = entry.absoluteFilePath();
    // Hidden and system entries are included because anything left behind would make the rmdir
    // below fail.
    for (const QFileInfo& child : entriesOf(path, QDir::AllEntries | QDir::Hidden | QDir::System)) {
        if (!removeEntry(child)) {
            return false;
        }
    }
    return QDir().rmdir(path);
}

// Adds to fileCount and moves lastModification forward without resetting them, which lets the
// recursion share them; the caller sets the starting values. Either pointer may be null.
qint64 folderSizeIn(
    const QString& folderPath, int* fileCount, QDateTime* lastModification, WalkChain& chain)
{
    const QString folder = QDir::cleanPath(folderPath);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return 0;
    }
    const WalkChain::Scope scope(chain, folder);
    if (!scope.entered()) {
        return 0;
    }
    qint64 total = 0;
    for (const QFileInfo& entry : entriesOf(folder, QDir::AllEntries | QDir::Hidden)) {
        // True for links to folders as well, so linked content is counted, once for each link that
        // leads to it.
        if (entry.isDir()) {
            total += folderSizeIn(
                folder + QLatin1Char('/') + entry.fileName(), fileCount, lastModification, chain);
            continue;
        }
        if (entry.fileName().compare(QLatin1String(".DS_Store"), Qt::CaseInsensitive) == 0) {
            continue;
        }
        total += entry.size();
        if (fileCount) {
            ++*fileCount;
        }
        // A null date means that no file has been seen yet; after that, only a later date replaces
        // it.
        if (lastModification
            && (lastModification->isNull() || *lastModification < entry.lastModified())) {
            *lastModification = entry.lastModified();
        }
    }
    return total;
}

// Appends to names without clearing it and returns how many were added. With prefix "x", the files
// a.txt and sub/b.txt are listed as "x/a.txt" and "x/sub/b.txt".
int listFilesIn(
    const QString& folderPath, QStringList& names, bool recursive, QString prefix, WalkChain& chain)
{
    if (folderPath.isEmpty()) {
        return 0;
    }
    if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char('/'))) {
        prefix += QLatin1Char('/');
    }
    if (!QFileInfo(folderPath).isDir()) {
        return 0;
    }
    QString folder = folderPath;
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    const WalkChain::Scope scope(chain, folder);
    if (!scope.entered()) {
        return 0;
    }
    int appended = 0;
    for (const QFileInfo& entry : entriesOf(folder, QDir::Dirs | QDir::Files | QDir::Hidden)) {
        const QString name = entry.fileName();
        if (entry.isDir()) {
            if (recursive) {
                appended += listFilesIn(
                    folder + name, names, true, prefix + name + QLatin1Char('/'), chain);
            }
        } else if (entry.isFile() && name != QLatin1String(".DS_Store")) {
            names.append(prefix + name);
            ++appended;
        }
    }
    return appended;
}

bool listDirectoriesIn(const QString& folderPath, QStringList& folders, bool recursive,
    bool bareNames, WalkChain& chain)
{
    // An empty path means the current folder here, whereas listFilesIn finds nothing for it.
    const QString folder = folderPath.isEmpty() ? QStringLiteral(".") : folderPath;
    if (!QFileInfo(folder).isDir()) {
        return false;
    }
    const WalkChain::Scope scope(chain, folder);
    // Meeting a folder again is a normal end of that branch, not an error, and its name has
    // already been added by the caller's loop.
    if (!scope.entered()) {
        return true;
    }
    for (const QFileInfo& entry : entriesOf(folder, QDir::Dirs)) {
        folders.append(bareNames ? entry.fileName() : entry.absoluteFilePath());
        if (recursive) {
            // The result is ignored, so a subfolder that vanishes during the walk does not fail
            // the whole listing.
            listDirectoriesIn(entry.absoluteFilePath(), folders, true, bareNames, chain);
        }
    }
    return true;
}

// Links to folders are copied as real folders with their content. The first failure ends the copy
// and leaves what has been copied so far in place.
bool copyDirIn(const QString& sourceFolder, const QString& destinationFolder, bool keepDestination,
    WalkChain& chain)
{
    const QFileInfo source(sourceFolder);
    if (!source.isDir()) {
        LOG_WARN_DEV << source.absoluteFilePath() << "Doesnt exists";
        return false;
    }
    const QFileInfo destination(destinationFolder);
    const QString destinationPath = destination.absoluteFilePath();
    // Also catches a dangling link or a plain file at the destination, which would block the
    // creation of the folder.
    if (!keepDestination && (destination.exists() || destination.isSymLink())
        && !removeEntry(destination)) {
        LOG_ERROR << "unable to removeRecursively" << destinationPath;
        return false;
    }
    if (!QFileInfo(destinationPath).isDir() && !QDir().mkpath(destinationPath)) {
        LOG_ERROR << "unable to mkdir" << destinationPath;
        return false;
    }
    const WalkChain::Scope scope(chain, sourceFolder);
    // The destination folder has already been made at this point, so a link that loops back
    // becomes an empty folder in the copy.
    if (!scope.entered()) {
        return true;
    }
    for (const QFileInfo& entry :
        entriesOf(sourceFolder, QDir::Dirs | QDir::Files | QDir::Hidden)) {
        const QString target = destinationPath + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            // Passes true because the top level has already dealt with the old content. If that
            // was kept, the folders merge and files of the same name are replaced.
            if (!copyDirIn(entry.absoluteFilePath(), target, true, chain)) {
                return false;
            }
        } else if (!FileUtils::forceCopy(entry.absoluteFilePath(), target)) {
            LOG_ERROR << "unable to copy" << entry.absoluteFilePath() << "to" << target;
            return false;
        }
    }
    return true;
}

} // namespace

bool FileUtils::folderExists(const QString& path)
{
    // A path made only of spaces is refused, though the path itself is tested untrimmed.
    if (path.trimmed().isEmpty()) {
        return false;
    }
    return QFileInfo(QDir::cleanPath(path)).isDir();
}

// Hidden entries are not counted, and a folder that cannot be listed also reports true.
// removeEmptyDirs relies on rmdir to refuse in those cases.
bool FileUtils::directoryIsEmpty(const QString& folderPath)
{
    return entriesOf(QDir::cleanPath(folderPath), QDir::Dirs | QDir::Files).isEmpty();
}

qint64 FileUtils::folderSize(const QString& folderPath, int* fileCount, QDateTime* lastModification)
{
    // A fresh chain for each call keeps one walk's ancestors out of another's, so separate calls
    // do not affect each other.
    WalkChain chain;
    return folderSizeIn(folderPath, fileCount, lastModification, chain);
}

int FileUtils::listFilesInFileSystem(
    const QString& folderPath, QStringList& names, bool recursive, QString prefix)
{
    WalkChain chain;
    return listFilesIn(folderPath, names, recursive, prefix, chain);
}

bool FileUtils::listDirectoriesInFileSystem(
    const QString& folderPath, QStringList& folders, bool recursive)
{
    WalkChain chain;
    return listDirectoriesIn(folderPath, folders, recursive, false, chain);
}

bool FileUtils::listFolderName(const QString& folderPath, QStringList& names)
{
    WalkChain chain;
    return listDirectoriesIn(folderPath, names, false, true, chain);
}

bool FileUtils::copyDir(
    const QString& sourceFolder, const QString& destinationFolder, bool keepDestination)
{
    WalkChain chain;
    return copyDirIn(sourceFolder, destinationFolder, keepDestination, chain);
}

bool FileUtils::removeContentDirectory(const QString& folderPath, bool recursive)
{
    // A bare name such as "build" is refused; the caller has to give a path with at least one
    // slash.
    if (!folderPath.contains(QLatin1Char('/')) || !QFileInfo(folderPath).isDir()) {
        return false;
    }
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System;
    for (const QFileInfo& entry : entriesOf(folderPath, all)) {
        const bool realFolder = entry.isDir() && !entry.isSymLink();
        // Real subfolders are skipped without failing the call, so a non-recursive run can return
        // true with folders left. Links to folders are still removed.
        if (realFolder && !recursive) {
            continue;
        }
        if (!removeEntry(entry)) {
            LOG_WARN_DEV << "enable to removeRecursively" << entry.absoluteFilePath();
            return false;
        }
    }
    return true;
}

int FileUtils::removeEmptyDirs(const QString& folderPath, bool recursive)
{
    const QString folder = QDir::cleanPath(folderPath);
    int removed = 0;
    // Children go first, so a folder that held only empty folders is itself empty by the time it
    // is tested. A chain a/b/c without files returns 3.
    if (recursive) {
        for (const QFileInfo& entry : entriesOf(folder, QDir::Dirs)) {
            // Links to folders are passed over: what they lead to is not ours to remove.
            if (!entry.isSymLink()) {
                removed += removeEmptyDirs(folder + QLatin1Char('/') + entry.fileName(), true);
            }
        }
    }
    if (directoryIsEmpty(folder) && QDir().rmdir(folder)) {
        ++removed;
    }
    return removed;
}

bool FileUtils::old::removeDirectory(
    const QString& folderPath, bool recursive, QString* error, int depthLimit)
{
    if (folderPath.isEmpty()) {
        return false;
    }
    // Each level passes on one less, so a limit of 1 allows the folder itself but no real
    // subfolder.
    if (depthLimit < 1) {
        setError(error,
            QStringLiteral("FileUtils::removeDirectory ") + folderPath
                + QStringLiteral(" profondeur max atteinte !"));
        return false;
    }
    const QFileInfo folder(folderPath);
    // A link is removed as it stands; what it leads to is never walked.
    const bool isLink = folder.isSymLink();
    if (!isLink && !folder.isDir()) {
        setError(error,
            QStringLiteral("FileUtils::removeDirectory: ") + folderPath
                + QStringLiteral(" doesn't exist"));
        return false;
    }

    bool result = true;
    const QString failedFile = QStringLiteral("Failed to remove file: %1 (%2)");
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System;
    const QFileInfoList entries = isLink ? QFileInfoList() : entriesOf(folderPath, all);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            // Stops at the first subfolder in name order; files that sort before it have already
            // been removed.
            if (!recursive) {
                setError(error,
                    failedFile.arg(entry.fileName(), QStringLiteral("non recursive operation")));
                return false;
            }
            if (!removeDirectory(entry.absoluteFilePath(), true, error, depthLimit - 1)) {
                return false;
            }
        } else if (entry.isFile() || entry.isSymLink()) {
            QFile file(entry.absoluteFilePath());
            if (!file.remove()) {
                setError(error, failedFile.arg(entry.absoluteFilePath(), file.errorString()));
                return false;
            }
        } else {
            // Pipes, sockets and devices are not removed, and the walk goes on with the other
            // entries.
            result = false;
        }
    }

    QFile self(folderPath);
    // remove handles a link and fails on a real folder, which rmdir then takes, provided it is
    // empty by now.
    if (!self.remove() && !QDir().rmdir(folderPath)) {
        setError(error,
            QStringLiteral("Failed to remove directory: %1 (%2)")
                .arg(folderPath, self.errorString()));
        return false;
    }
    return result;
}

namespace {

// Characters no file name may hold on the platforms the projects travel to.
const QString INVALID_NAME_CHARACTERS = QStringLiteral("/\\|?<>\":*");

// The last "/" that is not the path's final character.
int lastInnerSlash(const QString& path)
{
    // Starting two from the end skips the final character: in "/a/b/", of size 5, the search
    // begins at index 3 and finds the slash at 2.
    return path.lastIndexOf(QLatin1Char('/'), path.size() - 2);
}

} // namespace

// Keeps a trailing slash: "/a/b/" gives "b/" and "/a/b.txt" gives "b.txt". A path without an inner
// slash comes back whole.
QString FileUtils::lastPartOfFolder(const QString& path)
{
    const int at = lastInnerSlash(path);
    return at < 0 ? path : path.mid(at + 1);
}

QString FileUtils::nameOfLastPartFolder(const QString& path)
{
    QString part = lastPartOfFolder(path);
    if (part.endsWith(QLatin1Char('/'))) {
        part.chop(1);
    }
    return part;
}

// The result ends with a slash: both "/a/b" and "/a/b/" give "/a/". A path without a parent comes
// back unchanged, so compare the two before climbing in a loop.
QString FileUtils::parentFolder(const QString& path)
{
    const int at = path.endsWith(QLatin1Char('/')) ? lastInnerSlash(path)
                                                   : path.lastIndexOf(QLatin1Char('/'));
    return at < 0 ? path : path.left(at + 1);
}

QString FileUtils::normalizeFilename(const QString& name)
{
    static const QRegularExpression notAllowed(QStringLiteral("[^a-zA-Z0-9()\\s\\-\\_\\.]"));
    // Form D splits an accented letter into its base and a mark, and the mark is then removed, so
    // "Été 1.txt" becomes "Ete 1.txt". Letters that have no ASCII base are dropped, which can
    // leave the name empty.
    return name.normalized(QString::NormalizationForm_D).simplified().remove(notAllowed);
}

QString FileUtils::regExpFilename()
{
    // Leaves out the dot, so it matches a name without its extension, and has no anchors, so a
    // caller that wants a full match must add them.
    return QStringLiteral("[\\w()\\s\\-\\_]+");
}

// Looks at the characters only, so an empty name passes.
bool FileUtils::checkNameFileValidity(const QString& name)
{
    for (const QChar c : name) {
        if (INVALID_NAME_CHARACTERS.contains(c)) {
            return false;
        }
    }
    return true;
}

// Replaces one character by one, so the length stays the same: "a:b?.ts" becomes "a_b_.ts".
// Different names can end up equal, as "a:b" and "a?b" do.
QString FileUtils::fixNameFileValidity(const QString& name)
{
    QString fixed = name;
    for (QChar& c : fixed) {
        if (INVALID_NAME_CHARACTERS.contains(c)) {
            c = QLatin1Char('_');
        }
    }
    return fixed;
}

QString FileUtils::fileSizeToString(qint64 size, const QLocale* locale)
{
    // Without a locale, the application's default one applies, which decides the decimal sign and
    // the unit names.
    const QLocale chosen = locale ? *locale : QLocale();
    // The traditional format divides by 1024 but keeps the short unit names: 1536 bytes read as
    // "1.50 kB" in an English locale.
    return chosen.formattedDataSize(size, 2, QLocale::DataSizeTraditionalFormat);
}
