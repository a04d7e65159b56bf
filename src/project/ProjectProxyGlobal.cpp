/*
 * Opens, swaps and closes the single current project. Both ways of opening first obtain a locked
 * Project, then make it current, announce aboutToBeLoaded, load it and announce loaded. The
 * graphical way keeps the previous project alive until the load has succeeded and puts it back on
 * failure, while the console way gives it up before loading. Signals of the current project are
 * forwarded, so listeners can connect to the holder once and need not follow each project.
 */
#include "ProjectProxyGlobal.h"

#include "AppSettings.h"
#include "MainWindowTitleManager.h"
#include "MessageBoxQuorv.h"
#include "Project.h"
#include "ProjectInitWorkerDialog.h"

#include <QCoreApplication>
#include <QFileInfo>

ProjectProxyGlobal* ProjectProxyGlobal::mSingleton = nullptr;

ProjectProxyGlobal::ProjectProxyGlobal(QObject* parent)
    : QObject(parent)
{
}

ProjectProxyGlobal* ProjectProxyGlobal::instance()
{
    if (!mSingleton) {
        mSingleton = new ProjectProxyGlobal(QCoreApplication::instance());
        // The application object owns the holder and deletes it as its child; clearing the pointer
        // then keeps instance() from returning a deleted object.
        connect(mSingleton, &QObject::destroyed, []() { mSingleton = nullptr; });
    }
    return mSingleton;
}

Project* ProjectProxyGlobal::project()
{
    return instance()->mProject;
}

void ProjectProxyGlobal::setMainProject(Project* project)
{
    mProject = project;
    if (project) {
        // A project can become current more than once, as in the swap at the end of
        // openProjectFileConfig(). The unique connection keeps its signals from being forwarded
        // twice.
        connect(project, &Project::loaded, this, &ProjectProxyGlobal::loaded, Qt::UniqueConnection);
        connect(project, &Project::aboutToBeLoaded, this, &ProjectProxyGlobal::aboutToBeLoaded,
            Qt::UniqueConnection);
    }
}

bool ProjectProxyGlobal::saveBeforeClosing(Project* project, QString* error)
{
    if (!project->isModified()) {
        return true;
    }
    QString reason;
    if (project->save(&reason)) {
        return true;
    }
    if (error) {
        *error = tr("The project %1 could not be saved: %2\nIt stays open with its changes.")
                     .arg(project->name(), reason);
    }
    return false;
}

bool ProjectProxyGlobal::closeProject(QString* error)
{
    if (!mProject) {
        return true;
    }
    // Saved before anyone hears of the close, so a failed save leaves everything as it was.
    if (!saveBeforeClosing(mProject, error)) {
        return false;
    }
    // Sent while project() still returns the project, so listeners can reach it one last time.
    emit closed();
    Project* project = mProject;
    project->close();
    // Only the deletion waits for the event loop; the holder forgets the project at once.
    project->deleteLater();
    setMainProject(nullptr);
    return true;
}

void ProjectProxyGlobal::dropProject(Project* project)
{
    // Without this the holder would keep a pointer to the object deleted below.
    if (mProject == project) {
        setMainProject(nullptr);
    }
    // Deleted at once, so that its lock is free again.
    delete project;
}

namespace {

bool sameFile(const QString& a, const QString& b)
{
    // Both sides are made absolute first, so a relative and an absolute spelling of one path
    // match.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

Project* ProjectProxyGlobal::lockedProject(const QString& filePath, QString* error)
{
    // Re-opening the open file: its own lock must go first.
    if (mProject && sameFile(mProject->projectAbsoluteFilePath(), filePath)
        && !closeProject(error)) {
        return nullptr;
    }
    auto* project = new Project(QCoreApplication::instance(), filePath);
    if (!project->lockProject(error)) {
        delete project;
        return nullptr;
    }
    return project;
}

bool ProjectProxyGlobal::openProjectFileConfig(
    QWidget* parent, const QString& filePath, QString* error)
{
    // Changes that cannot be written keep their project open: no other one replaces it.
    if (mProject && !saveBeforeClosing(mProject, error)) {
        return false;
    }
    Project* project = lockedProject(filePath, error);
    if (!project) {
        return false;
    }
    // Must be read after lockedProject(), which closes the open project when it is the same file.
    // There is then no previous project to put back or close.
    Project* previous = mProject;
    AppSettings* settings = AppSettings::instance();
    if (settings) {
        settings->openProject(filePath);
    }
    MainWindowTitleManager::instance()->setSubTitle(project->name());
    // The loading dialog reads the holder's project: the new one stands in while it loads,
    // and the previous one stays open under its lock until the new one is loaded.
    setMainProject(project);
    // Emitted on the project, it reaches the holder's listeners through the connections
    // setMainProject() has just made, so it cannot come before that call.
    emit project->aboutToBeLoaded();

    ProjectInitWorkerDialog dialog(parent);
    dialog.exec();
    if (!dialog.success()) {
        dropProject(project);
        if (previous) {
            setMainProject(previous);
            if (settings) {
                settings->openProject(previous->projectAbsoluteFilePath());
            }
            MainWindowTitleManager::instance()->setSubTitle(previous->name());
        }
        if (error) {
            *error = dialog.errorMessage();
        }
        return false;
    }
    // closeProject() acts on the current project, so the previous one is made current again for as
    // long as its closing takes.
    if (previous) {
        setMainProject(previous);
        closeProject();
        setMainProject(project);
    }
    if (!dialog.warningMessage().isEmpty()) {
        MessageBoxQuorv::warning(parent, QString(), dialog.warningMessage(), QMessageBox::Ok);
    }
    // Comes after the swap, so listeners that ask for project() get the newly loaded one.
    emit project->loaded();
    return true;
}

bool ProjectProxyGlobal::openProjectFromConsole(const QString& filePath, QString* error)
{
    Project* project = lockedProject(filePath, error);
    if (!project) {
        return false;
    }
    closeProject();
    setMainProject(project);
    emit project->aboutToBeLoaded();
    if (!project->loadFromProjectFile(error, false, nullptr)) {
        dropProject(project);
        return false;
    }
    emit project->loaded();
    return true;
}
