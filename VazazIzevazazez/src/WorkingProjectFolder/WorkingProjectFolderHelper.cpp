/*
 * Resolves the folder that holds the projects and keeps it in mCurrentPathProjects, one static
 * value shared by the whole process. updatePathProjectAccordingRegistry() fills that value from
 * the default path and the two settings keys; until it has run, currentWorkingFolder() returns an
 * empty string. Changing the settings alone does not move the current folder, which follows only
 * at the next update. checkWorkingFolderAndChangeIfNoAccess() builds on an earlier update: it
 * compares the current folder with the default one, may store a replacement in the settings and
 * then resolves again.
 */
#include "WorkingProjectFolderHelper.h"

#include "CoreAppUrlUtils.h"
#include "CoreApplicationUtils.h"
#include "FileUtils.h"
#include "LogUtils.h"
#include "MessageBoxQuorv.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

const QString WorkingProjectFolderHelper::KEY_REGISTRY_ACTIVE_CUSTOM_PATH
    = QStringLiteral("active_custom_path");
const QString WorkingProjectFolderHelper::KEY_REGISTRY_CUSTOM_PATH = QStringLiteral("custom_path");

QString WorkingProjectFolderHelper::mPathDefaultProjects;
QString WorkingProjectFolderHelper::mCurrentPathProjects;

namespace {

QString withTrailingSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

bool usableFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

} // namespace

void WorkingProjectFolderHelper::setCustomPathInRegistry(const QString& path)
{
    // An empty path leaves both keys as they were, so the custom folder is not switched on without
    // a path.
    if (path.isEmpty())
        return;
    QSettings settings;
    settings.setValue(KEY_REGISTRY_ACTIVE_CUSTOM_PATH, true);
    settings.setValue(KEY_REGISTRY_CUSTOM_PATH, path);
}

void WorkingProjectFolderHelper::setResetDefaultPathInRegistry()
{
    QSettings settings;
    // Only the flag is cleared. The stored path stays, and getCustomFolder(false) still returns
    // it.
    settings.setValue(KEY_REGISTRY_ACTIVE_CUSTOM_PATH, false);
}

bool WorkingProjectFolderHelper::hasCustomFolder()
{
    return QSettings().value(KEY_REGISTRY_ACTIVE_CUSTOM_PATH, false).toBool();
}

QString WorkingProjectFolderHelper::getCustomFolder(bool onlyWhenActive)
{
    if (onlyWhenActive && !hasCustomFolder())
        return QString();
    // cleanPath() drops the ending slash, so "/data/tr/" comes back as "/data/tr"; callers that
    // append a file name must add the slash again, as withTrailingSlash() does.
    return QDir::cleanPath(QSettings().value(KEY_REGISTRY_CUSTOM_PATH).toString());
}

QString WorkingProjectFolderHelper::pathDefaulWritablefolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

QString WorkingProjectFolderHelper::pathDefaultProjects()
{
    // Computed at the first call and then cached. Setting an empty path through
    // setPathDefaultProjects() makes the next call compute it again.
    if (mPathDefaultProjects.isEmpty())
        mPathDefaultProjects = pathDefaulWritablefolder() + QStringLiteral("Projects/");
    return mPathDefaultProjects;
}

void WorkingProjectFolderHelper::setPathDefaultProjects(const QString& path)
{
    // Kept exactly as given, so the caller must supply the ending slash.
    mPathDefaultProjects = path;
}

QString WorkingProjectFolderHelper::currentWorkingFolder()
{
    return mCurrentPathProjects;
}

void WorkingProjectFolderHelper::updatePathProjectAccordingRegistry()
{
    // The default goes in first, so a custom folder that is switched off or rejected below leaves
    // it in place.
    mCurrentPathProjects = pathDefaultProjects();
    if (!hasCustomFolder())
        return;
    const QString custom = getCustomFolder(true);
    // A custom folder that is gone or read-only is passed over for this start only.
    if (!custom.isEmpty() && usableFolder(custom))
        mCurrentPathProjects = withTrailingSlash(custom);
}

bool WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(QWidget* parent)
{
    bool switched = false;
    // Only the default folder is ever replaced. After a switch the two paths differ, so a further
    // call does not switch again.
    if (mCurrentPathProjects == pathDefaultProjects()
        && !FileUtils::checkWritingRightInFolder(mCurrentPathProjects, QString())) {
        const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
        const QString home = homes.value(0);
        if (!home.isEmpty()) {
            const QString candidate
                = home + QLatin1Char('/') + CoreApplicationUtils::applicationShortName() + '/';
            // usableFolder() is the same test the update below applies, so a candidate accepted
            // here is normally accepted there too.
            if (FileUtils::old::forceDirectoryCreationForAFile(candidate)
                && usableFolder(candidate)) {
                LOG_DEFAULT << "change working folder ! " + candidate;
                QSettings settings;
                settings.setValue(KEY_REGISTRY_ACTIVE_CUSTOM_PATH, true);
                settings.setValue(KEY_REGISTRY_CUSTOM_PATH, candidate);
                settings.sync();
                updatePathProjectAccordingRegistry();
                LOG_DEFAULT << "current working folder ! " + mCurrentPathProjects;
                switched = true;
            }
        }
    }
    // A guarded parent: the warning must not use a window that is gone by then.
    QPointer<QWidget> guardedParent(parent);
    // The zero timer fires after this function has returned to the event loop, and the folder is
    // read only then, so a switch made above is already taken into account.
    QTimer::singleShot(0, [guardedParent] {
        const QString folder = currentWorkingFolder();
        if (FileUtils::checkWritingRightInFolder(folder, QString()))
            return;
        MessageBoxQuorv::warning(guardedParent.data(), QString(),
            FileUtils::labelWorkingFolderBlocked(
                folder, CoreAppUrlUtils::urlDocumentation(QString())));
    });
    return switched;
}
