#include "CheckedSaveFile.h"

#include "FileUtils.h"
#include "PathResolver.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QSaveFile's texts, in its own context, so that Qt's translations of them still apply.
QString saveFileText(const char* text)
{
    return QCoreApplication::translate("QSaveFile", text);
}

QString temporaryNameFor(const QString& finalName)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = finalName + QLatin1Char('.');
    for (int i = 0; i < 6; ++i) {
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    }
    return name;
}

QString folderOf(const QString& fileName)
{
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return QStringLiteral(".");
    }
    return slash == 0 ? QStringLiteral("/") : fileName.left(slash);
}

// A file in the folder that no name leads to, and that the system drops with its last
// descriptor; -1 with errno set when the folder or the file system refuses one.
int openUnnamed(const QString& folder, mode_t mode)
{
#ifdef O_TMPFILE
    int descriptor = -1;
    do {
        descriptor
            = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
#else
    Q_UNUSED(folder)
    Q_UNUSED(mode)
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// "<final>.XXXXXX", made with O_EXCL, so that no file already there is ever written.
int openNamed(const QString& finalName, mode_t mode, QString* name)
{
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        *name = temporaryNameFor(finalName);
        do {
            descriptor = ::open(QFile::encodeName(*name).constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        } while (descriptor < 0 && errno == EINTR);
        if (descriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    return descriptor;
}

} // namespace

CheckedSaveFile::CheckedSaveFile(const QString& name, QObject* parent)
    : QFile(parent)
    , mTarget(name)
{
}

CheckedSaveFile::~CheckedSaveFile()
{
    removeTemporary();
}

QString CheckedSaveFile::fileName() const
{
    return mTarget;
}

void CheckedSaveFile::setFileName(const QString& name)
{
    if (isOpen()) {
        qWarning("CheckedSaveFile::setFileName: %s is open", qPrintable(mTarget));
        return;
    }
    mTarget = name;
}

bool CheckedSaveFile::open(OpenMode mode)
{
    if (isOpen()) {
        qWarning("CheckedSaveFile::open: %s is already open", qPrintable(mTarget));
        return false;
    }
    unsetError();
    removeTemporary();
    if (!(mode & WriteOnly) || (mode & (ReadOnly | Append))) {
        qWarning("CheckedSaveFile::open: unsupported open mode 0x%x", int(mode));
        return false;
    }
    if (mTarget.isEmpty()) {
        // What the system says of an empty name, rather than a file made beside nothing.
        setErrorString(qt_error_string(ENOENT));
        return false;
    }
    const QFileInfo existing(mTarget);
    if (existing.exists() && !existing.isWritable()) {
        setErrorString(saveFileText("Existing file %1 is not writable").arg(mTarget));
        return false;
    }
    if (existing.isDir()) {
        setErrorString(saveFileText("Filename refers to a directory"));
        return false;
    }

    mFinal = PathResolver().resolve(mTarget);
    if (mFinal.isEmpty()) {
        // A loop of links: as QSaveFile, the name as given is replaced.
        mFinal = mTarget;
    }
    struct stat replaced { };
    const bool replacing = ::stat(QFile::encodeName(mFinal).constData(), &replaced) == 0;
    // Beside the file it replaces, so that the rename stays on one file system; private until
    // it has the replaced file's own bits.
    const mode_t createMode = replacing ? 0600 : 0666;
    const FileUtils::CommitSteps steps = FileUtils::currentCommitSteps();
    const int refusal = steps.unnamedTemporary ? steps.unnamedTemporary(mTarget) : 0;
    int descriptor = refusal == 0 ? openUnnamed(folderOf(mFinal), createMode) : -1;
    if (descriptor >= 0) {
        mUnnamed = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        if (mUnnamed < 0) {
            const int failure = errno;
            ::close(descriptor);
            setErrorString(qt_error_string(failure));
            return false;
        }
    } else {
        // A file system or a kernel without unnamed files (EOPNOTSUPP, EISDIR, EINVAL...) gets
        // a named one; any other refusal is met again there, with the same reason.
        QString temporary;
        descriptor = openNamed(mFinal, createMode, &temporary);
        if (descriptor < 0) {
            setErrorString(qt_error_string(errno));
            return false;
        }
        mTemporary = temporary;
    }
    if (replacing) {
        // As QSaveFile: a file system without permission bits keeps its own.
        (void)::fchmod(descriptor, replaced.st_mode & 0777);
    }
    if (!QFile::open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        removeTemporary();
        return false;
    }
    return true;
}

void CheckedSaveFile::cancelWriting()
{
    removeTemporary();
}

bool CheckedSaveFile::closeTemporary(QString* reason)
{
    QFile::close();
    if (error() == QFileDevice::NoError) {
        return true;
    }
    if (reason) {
        *reason = errorString();
    }
    removeTemporary();
    return false;
}

bool CheckedSaveFile::renameOverTarget(QString* reason)
{
    if (mUnnamed >= 0 && !nameUnnamed(reason)) {
        removeTemporary();
        return false;
    }
    if (::rename(QFile::encodeName(mTemporary).constData(), QFile::encodeName(mFinal).constData())
        != 0) {
        if (reason) {
            *reason = qt_error_string(errno);
        }
        removeTemporary();
        return false;
    }
    mTemporary.clear();
    removeTemporary();
    return true;
}

// Only now, right before the rename, does the file get a name: a kill before leaves nothing.
// A name that another file took meanwhile is never replaced; a fresh one is tried.
bool CheckedSaveFile::nameUnnamed(QString* reason)
{
    const QByteArray byDescriptor = "/proc/self/fd/" + QByteArray::number(mUnnamed);
    int failure = EEXIST;
    for (int attempt = 0; attempt < 100 && failure == EEXIST; ++attempt) {
        const QString name = temporaryNameFor(mFinal);
        const QByteArray encoded = QFile::encodeName(name);
        int result = ::linkat(
            AT_FDCWD, byDescriptor.constData(), AT_FDCWD, encoded.constData(), AT_SYMLINK_FOLLOW);
        if (result != 0 && errno == ENOENT) {
            // No /proc: the descriptor itself, which older kernels grant only to a privileged
            // process.
            result = ::linkat(mUnnamed, "", AT_FDCWD, encoded.constData(), AT_EMPTY_PATH);
        }
        if (result == 0) {
            mTemporary = name;
            return true;
        }
        failure = errno;
    }
    if (reason) {
        *reason = qt_error_string(failure);
    }
    return false;
}

void CheckedSaveFile::removeTemporary()
{
    // The name goes first, so that nothing sees it while the rest of the data is dropped.
    if (!mTemporary.isEmpty()) {
        ::unlink(QFile::encodeName(mTemporary).constData());
        mTemporary.clear();
    }
    if (isOpen()) {
        QFile::close();
    }
    if (mUnnamed >= 0) {
        ::close(mUnnamed);
        mUnnamed = -1;
    }
}
