#include "CheckedSaveFile.h"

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
    QString temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = temporaryNameFor(mFinal);
        do {
            descriptor = ::open(QFile::encodeName(temporary).constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        } while (descriptor < 0 && errno == EINTR);
        if (descriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    if (descriptor < 0) {
        setErrorString(qt_error_string(errno));
        return false;
    }
    mTemporary = temporary;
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
    if (::rename(QFile::encodeName(mTemporary).constData(), QFile::encodeName(mFinal).constData())
        != 0) {
        if (reason) {
            *reason = qt_error_string(errno);
        }
        removeTemporary();
        return false;
    }
    mTemporary.clear();
    return true;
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
}
