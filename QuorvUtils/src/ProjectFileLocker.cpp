/*
 * Derives one lock file path from a project file or a project folder and tries to take it at once,
 * without waiting. Both open methods end in lock(), which replaces the held QLockFile only after
 * the new one is acquired, so an object holds at most one lock. Failures come back as false, with
 * a text when the caller passes an error pointer.
 */
#include "ProjectFileLocker.h"

#include "FileUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

ProjectFileLocker::ProjectFileLocker() = default;

// Defined here because the header only forward-declares QLockFile, and unique_ptr needs the full
// type to delete it. A lock still held is released along with the QLockFile.
ProjectFileLocker::~ProjectFileLocker() = default;

QString ProjectFileLocker::suffixLockedFile()
{
    return QStringLiteral(".locked");
}

bool ProjectFileLocker::openNewProjectFile(const QString& projectFilePath, QString* error)
{
    // Absolute, so that a later change of the current folder cannot move the lock.
    const QFileInfo project(QDir::cleanPath(QFileInfo(projectFilePath).absoluteFilePath()));
    // For "/work/a.prj" the lock file is "/work/a.prj.locked".
    return lock(
        project.filePath() + suffixLockedFile(), project.fileName(), project.absolutePath(), error);
}

bool ProjectFileLocker::openNewProjectFolder(
    const QString& folder, const QString& projectName, QString* error)
{
    if (folder.isEmpty()) {
        if (error)
            *error = QStringLiteral("Project folder is empty !");
        return false;
    }
    QString path = QFileInfo(folder).absoluteFilePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QString lockFilePath = path + QStringLiteral("lockfile");
    // The folder must exist before the lock is tried, as QLockFile does not create missing
    // directories.
    if (!FileUtils::fileMkPath(lockFilePath, error))
        return false;
    return lock(lockFilePath, projectName, path, error);
}

bool ProjectFileLocker::lock(
    const QString& lockFilePath, const QString& projectName, const QString& folder, QString* error)
{
    std::unique_ptr<QLockFile> candidate(new QLockFile(lockFilePath));
    // A project may stay open for days: only a dead holder makes the lock stale.
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0)) {
        // The new lock is already held here, so giving up the old one leaves no moment without a
        // lock.
        unlock();
        mLock = std::move(candidate);
        return true;
    }

    const QLockFile::LockError code = candidate->error();
    if (error) {
        // This code means another holder has the lock; the other codes mean the lock file itself
        // could not be made.
        if (code == QLockFile::LockFailedError) {
            *error = tr("Project %1 already opened !").arg(projectName) + QStringLiteral("\n")
                + QStringLiteral("Folder : %1").arg(folder);
        } else {
            const QString reason = code == QLockFile::PermissionError
                ? tr("The lock file could not be created, for lack of permissions in the parent "
                     "directory.")
                : tr("Another error happened, for instance a full partition prevented writing "
                     "out the lock file");
            *error = tr("Lock failed on '%1' : error=%2  folder=%3 machinehost=%4")
                         .arg(projectName, reason, folder, QSysInfo::machineHostName());
        }
    }
    return false;
}

bool ProjectFileLocker::unlock()
{
    // With nothing held this does nothing and still reports true, so lock() can call it on a first
    // open.
    if (mLock) {
        mLock->unlock();
        mLock.reset();
    }
    return true;
}
