/*
 * Ties the project document to its file path and lock: locking, loading and saving all work on the
 * same path. Code that edits the document must call setMarkedAsModified, since close saves only
 * when that flag is set.
 */
#include "Project.h"

#include <QFileInfo>

Project::Project(QObject* parent, const QString& filePath)
    : QObject(parent)
    , mFilePath(filePath)
{
}

// The lock holder releases a held lock; the project is not saved.
Project::~Project() = default;

bool Project::lockProject(QString* error)
{
    return mLocker.openNewProjectFile(mFilePath, error);
}

bool Project::loadFromProjectFile(QString* error, bool createWhenMissing, ThreadWorker* worker)
{
    Q_UNUSED(worker)
    if (createWhenMissing) {
        return mProjectData.readForcingCreation(mFilePath, error);
    }
    return mProjectData.read(mFilePath, error);
}

bool Project::load(QString* error, ThreadWorker* worker)
{
    // A missing file counts as a new project here, so the creating read is chosen.
    return loadFromProjectFile(error, true, worker);
}

bool Project::save(QString* error)
{
    if (!mProjectData.save(mFilePath, error)) {
        // Still modified: what is in memory has not reached the file.
        return false;
    }
    mModified = false;
    return true;
}

bool Project::close(QString* error)
{
    // Saving comes before unlocking, so the lock is still held while the file is written.
    if (mModified && !save(error)) {
        return false;
    }
    mLocker.unlock();
    return true;
}

void Project::setMarkedAsModified()
{
    mModified = true;
}

bool Project::isModified() const
{
    return mModified;
}

QString Project::name() const
{
    // Only the last suffix is cut: "site.v2.rsl" gives "site.v2".
    return QFileInfo(mFilePath).completeBaseName();
}

QString Project::projectDefaultExtension()
{
    return QStringLiteral("rsl");
}

QString Project::projectAbsoluteFilePath() const
{
    return mFilePath;
}

void Project::setProjectAbsoluteFilePath(const QString& path)
{
    // Neither the file nor the lock is touched; the next load or save uses the new path.
    mFilePath = path;
}

ProjectData* Project::projectData()
{
    return &mProjectData;
}

const ProjectData* Project::projectData() const
{
    return &mProjectData;
}
