#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

class QLockFile;

// Marks a project as open in one process through a lock file beside it, so that a second
// process refuses to open it. The lock never goes stale while its holder lives; one left by a
// process that has ended is taken over.
class ProjectFileLocker {
    Q_DECLARE_TR_FUNCTIONS(ProjectFileLocker)

public:
    ProjectFileLocker();
    ~ProjectFileLocker();
    ProjectFileLocker(const ProjectFileLocker&) = delete;
    ProjectFileLocker& operator=(const ProjectFileLocker&) = delete;

    // On success the lock held before is released; on failure it stays held.
    bool openNewProjectFile(const QString& projectFilePath, QString* error = nullptr);
    // Locks folder + "/lockfile", creating the folder when it is missing.
    bool openNewProjectFolder(
        const QString& folder, const QString& projectName, QString* error = nullptr);
    bool unlock();

    static QString suffixLockedFile();

private:
    bool lock(const QString& lockFilePath, const QString& projectName, const QString& folder,
        QString* error);

    std::unique_ptr<QLockFile> mLock;
};
