/*
 * Holds the user's settings and ties their reading and saving to the life of the Qt application. A
 * routine run at application start reads the file through a temporary object, just to choose the
 * language; one run at the end saves the shared object and deletes it. load(),
 * setAsideUnreadableFile() and saveSettings() together keep an unreadable file from being
 * overwritten: it is renamed, or saving is refused. Notices for the user collect in a static list,
 * because they can arise before there is a window to show them.
 */
#include "UserApplicationSettings.h"

#include "ApplicationUtils.h"
#include "LocalisationTools.h"
#include "LogUtils.h"
#include "MessageBoxQuorv.h"
#include "WorkingProjectFolderHelper.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>

// This class clears the pointer but never sets it; that is left to the subclass, which can reach
// the protected member.
UserApplicationSettings* UserApplicationSettings::mSettings = nullptr;
// Static, so that a notice from the temporary start-up object outlives it.
QStringList UserApplicationSettings::mUserNotices;

namespace {

// Runs while the application object is being destroyed, after aboutToQuit has stored the window
// geometry. The settings object must have been created with new, since it is deleted here; its
// destructor then resets settings() to null.
void postRoutineUserSettings()
{
    UserApplicationSettings* settings = UserApplicationSettings::settings();
    if (!settings) {
        LOG_WARN_DEV << "Votre application n'utilise pas de userSettings";
        return;
    }
    settings->saveSettings();
    delete settings;
}

void preRoutineUserSettings()
{
    // Lives just for this function and is not the object settings() returns, so its end leaves
    // mSettings alone.
    UserApplicationSettings startup;
    if (startup.load()) {
        const QString code = startup.preferedLang();
        if (!LocalisationTools::changeApplicationLanguage(code))
            LOG_ERROR << "Langue " + code + " impossible a charger !";
    } else {
        LocalisationTools::changeApplicationLanguage(QString());
    }
    qAddPostRoutine(postRoutineUserSettings);
}

// The variable exists for its initialiser, which registers the routine before main() creates the
// application.
[[maybe_unused]] const bool preRoutineRegistered = [] {
    qAddPreRoutine(preRoutineUserSettings);
    return true;
}();

} // namespace

UserApplicationSettings::UserApplicationSettings()
    : QObject(nullptr)
    , Serializable(false)
{
    // An object built before the application exists gets no connection, and the window geometry is
    // then not taken at the end.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, SIGNAL(aboutToQuit()), this, SLOT(onAppAboutToQuit()));
}

UserApplicationSettings::~UserApplicationSettings()
{
    // Temporary objects, such as the one that reads the language at start, must not clear the
    // pointer to the shared one.
    if (mSettings == this)
        mSettings = nullptr;
}

bool UserApplicationSettings::save(const QString& path, QString* error)
{
    return Serializable::save(path, error);
}

void UserApplicationSettings::sync()
{
    // The keys are the names in the user's file; renaming one loses the value stored under the old
    // name.
    syncMember("lang", mLang);
    syncMember("app_geometry", mAppGeometry);
    syncMember("app_state", mAppState);
    syncMember("auto_download_updates", mAutoDownloadUpdates);
    syncMember("last_opened_project", mLastOpenedProject);
    syncMember("first_launch", mFirstLaunch);
    // Two elements share this key; a reader takes the first for both, so the counter does
    // not survive a reload (nothing uses either).
    syncMember("UsageSecondSinceBackup", mUsageSinceBackupDate);
    syncMember("DateApplicationClosing", mDateApplicationClosing);
    syncMember("UsageSecondSinceBackup", mUsageSecondSinceBackup);
}

UserApplicationSettings* UserApplicationSettings::settings()
{
    return mSettings;
}

QString UserApplicationSettings::filePathSettings()
{
    return ApplicationUtils::pathApplicationSettings(false) + QStringLiteral("user_settings.xml");
}

bool UserApplicationSettings::load()
{
    const QString path = filePathSettings();
    // No file yet is a first start, not a fault: the defaults stand.
    if (!QFileInfo::exists(path)) {
        setFileName(path);
        return false;
    }
    QString error;
    if (!read(path, &error)) {
        LOG_DEFAULT << error;
        setAsideUnreadableFile(path, error);
        return false;
    }
    loaded();
    return true;
}

bool UserApplicationSettings::setAsideUnreadableFile(const QString& path, const QString& readError)
{
    // Earlier files kept aside are preserved: if ".unreadable" is taken, ".unreadable-2" is tried,
    // then ".unreadable-3", until a name is free.
    QString aside = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable-%1").arg(n);
    if (!QFile::rename(path, aside)) {
        // Lasts as long as this object: saveSettings() then refuses, so the defaults now in memory
        // cannot replace the user's file.
        mSaveRefused = true;
        LOG_ERROR << "settings file unreadable and not moved aside: " + path;
        addUserNotice(tr("Your settings file %1 cannot be read (%2). It is left as it is and "
                         "your settings will not be saved in this session.")
                          .arg(QDir::toNativeSeparators(path), readError));
        return false;
    }
    LOG_ERROR << "settings file unreadable, kept aside as " + aside;
    addUserNotice(tr("Your settings file could not be read (%1). It has been kept as %2 and the "
                     "default settings are used.")
                      .arg(readError, QDir::toNativeSeparators(aside)));
    return true;
}

void UserApplicationSettings::loaded() { }

bool UserApplicationSettings::saveSettings(QString* error)
{
    if (mSaveRefused) {
        if (error)
            *error = tr("The settings file cannot be read, so it is not replaced.");
        return false;
    }
    // A local text, so that the failure is logged even when the caller passes no error pointer. If
    // there is one, it is written on success too, replacing what it held.
    QString reason;
    const bool saved = save(filePathSettings(), &reason);
    if (!saved)
        LOG_ERROR << "settings not saved: " + reason;
    if (error)
        *error = reason;
    return saved;
}

QString UserApplicationSettings::preferedLang() const
{
    return mLang;
}

void UserApplicationSettings::setPreferedLang(const QString& code)
{
    mLang = code;
}

QByteArray UserApplicationSettings::appGeometry() const
{
    return mAppGeometry;
}

QByteArray UserApplicationSettings::appState() const
{
    return mAppState;
}

bool UserApplicationSettings::autoDownloadUpdates() const
{
    return mAutoDownloadUpdates;
}

void UserApplicationSettings::setAutoDownloadUpdates(bool on)
{
    mAutoDownloadUpdates = on;
}

bool UserApplicationSettings::firstAppLaunch() const
{
    return mFirstLaunch;
}

void UserApplicationSettings::setFirstAppLaunch(bool first)
{
    mFirstLaunch = first;
}

// Just collects the values; the file is written later by the post routine. With several main
// windows, the last one in the list determines what is kept.
void UserApplicationSettings::onAppAboutToQuit()
{
    // Without widgets (a core application) there is no window to remember.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        if (QMainWindow* window = qobject_cast<QMainWindow*>(widget))
            saveWindowGeometry(window);
    }
}

void UserApplicationSettings::saveWindowGeometry(QMainWindow* window)
{
    if (!window)
        return;
    mAppGeometry = window->saveGeometry();
    // The number is a format version and must equal the one in restoreWindow(), or Qt rejects the
    // stored state.
    mAppState = window->saveState(0);
}

bool UserApplicationSettings::restoreWindow(QMainWindow* window)
{
    if (!window)
        return false;
    window->restoreState(mAppState, 0);
    window->restoreGeometry(mAppGeometry);
    // Tells whether both values had been stored, not whether Qt accepted them; on a first start
    // both are empty and the result is false.
    return !mAppState.isEmpty() && !mAppGeometry.isEmpty();
}

QString UserApplicationSettings::lastOpenedProject() const
{
    return mLastOpenedProject;
}

void UserApplicationSettings::openProject(const QString& path)
{
    // An empty path keeps the previous project; clearing it is the task of
    // removeFromOpenedProjects().
    if (!path.isEmpty())
        mLastOpenedProject = path;
}

void UserApplicationSettings::removeFromOpenedProjects(const QString& path)
{
    // Compares the plain text, so the path must be spelled as it was in openProject().
    if (mLastOpenedProject == path)
        mLastOpenedProject.clear();
}

void UserApplicationSettings::renameProject(const QString& oldPath, QString newPath)
{
    Q_UNUSED(oldPath)
    Q_UNUSED(newPath)
}

QStringList UserApplicationSettings::listOpenedProjects() const
{
    QStringList folders;
    const QString folder = WorkingProjectFolderHelper::currentWorkingFolder();
    // An empty path would list the process's working folder.
    if (folder.isEmpty())
        return folders;
    const QDir root(folder);
    const QFileInfoList entries
        = root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    // Here absolutePath() is the folder that contains the entry: a folder "a" in "/work" is listed
    // as "/work/a/", with the closing slash.
    for (const QFileInfo& entry : entries)
        folders.append(entry.absolutePath() + QLatin1Char('/') + entry.fileName() + '/');
    return folders;
}

QStringList UserApplicationSettings::takeUserNotices()
{
    QStringList notices;
    // The swap hands over the texts and empties the list in one step, so each is delivered once.
    notices.swap(mUserNotices);
    return notices;
}

void UserApplicationSettings::addUserNotice(const QString& text)
{
    // The start-up object and the shared one may both meet the same unreadable file; the user is
    // told once.
    if (!mUserNotices.contains(text))
        mUserNotices.append(text);
}

void UserApplicationSettings::showUserNotices(QWidget* parent)
{
    const QStringList notices = takeUserNotices();
    if (!notices.isEmpty())
        MessageBoxQuorv::warning(parent, QString(), notices.join(QStringLiteral("\n\n")));
}
