/*
 * Compares the installed version with the one an update server publishes and, when that is newer,
 * keeps its version name, change logs and optionally its installer in the user's cache folder.
 * setup() has to load the current version and the server address before startCheck() launches
 * run() on the check thread. Questions from outside are answered from fields guarded by mMutex or
 * from the files on disk. Requests go through fetch(), which publishes its client under a second
 * mutex so that requestInterruption() can reach it. At application start, an update stored earlier
 * is offered before the next check begins.
 */
#include "Updater/ApplicationVersionChecker.h"

#include "ApplicationUtils.h"
#include "CoreApplicationUtils.h"
#include "FileUtils.h"
#include "LocalisationTools.h"
#include "LogUtils.h"
#include "StringUtils.h"
#include "Updater/UpdaterDialog.h"
#include "UserSettings/UserApplicationSettings.h"
#include "http/QtHttp.h"

#include <QAction>
#include <QMenu>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>

#include <unistd.h>

const QString ApplicationVersionChecker::RELATIVE_CURRENT_FOLDER = QStringLiteral("current");
const QString ApplicationVersionChecker::mDistantFolderPreview = QStringLiteral("currentNB");
const QString ApplicationVersionChecker::VERSION_FILE = QStringLiteral("version.xml");
const QString ApplicationVersionChecker::mChangeLogFRFileName = QStringLiteral("changes_fr.html");
const QString ApplicationVersionChecker::mChangeLogENFileName = QStringLiteral("changes_en.html");
const QString ApplicationVersionChecker::LOCAL_DISPATCHER_FILE = QStringLiteral("dispatcher.txt");
const char* const ApplicationVersionChecker::UPDATE_SERVER_VARIABLE = "VERDANTO_UPDATE_SERVER";

ApplicationVersionChecker* ApplicationVersionChecker::sApplicationVersionCheckerSingleton = nullptr;

namespace {

// The execute bit is what lets the owner enter a folder, so it belongs to the private mode.
const QFile::Permissions OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// The download area is this user's alone: a folder of ours, mode 0700, never a link, so
// nobody else can plant a file or a link where the checker reads and writes.
bool makePrivateFolder(const QString& path, QString* error)
{
    const QFileInfo info(path);
    // Tested first because exists() and isDir() follow links: a dangling link would look like a
    // missing folder, and a link to a folder like the folder itself.
    if (info.isSymLink()) {
        *error = QStringLiteral("Refused: '%1' is a symbolic link").arg(path);
        return false;
    }
    if (!info.exists()) {
        // mkpath() makes the parents only. mkdir() makes the last level and fails if something has
        // appeared there meanwhile, so a folder made by someone else does not pass as newly
        // created.
        if (!QDir().mkpath(info.absolutePath()) || !QDir().mkdir(path)) {
            *error = QStringLiteral("Cannot create the folder '%1'").arg(path);
            return false;
        }
    } else if (!info.isDir() || info.ownerId() != ::getuid()) {
        *error = QStringLiteral("Refused: '%1' is not a folder of this user").arg(path);
        return false;
    }
    // Applied to existing folders as well, so one with wider rights is narrowed each time it is
    // used.
    if (!QFile::setPermissions(path, OWNER_ONLY)) {
        *error = QStringLiteral("Cannot make the folder '%1' private").arg(path);
        return false;
    }
    return true;
}

// A link in the area is never followed, for reading or for writing.
bool isLink(const QString& path)
{
    return QFileInfo(path).isSymLink();
}

// A link yields an empty array, which updateAvailableVersion() then rejects as a version.
QByteArray readPlainFile(const QString& path)
{
    if (isLink(path))
        return QByteArray();
    return FileUtils::readFileContent(path, false);
}

bool writePlainFile(const QString& path, const QByteArray& data, QString* error)
{
    if (isLink(path)) {
        *error = QStringLiteral("Refused: '%1' is a symbolic link").arg(path);
        return false;
    }
    return FileUtils::writeFileContent(path, data, error);
}

QString updateServer()
{
    // The environment value wins over the build setting, and a blank one counts as unset. Trailing
    // slashes are cut because urlCheckup() appends a path that starts with one: "server//" becomes
    // "server".
    QString server = qEnvironmentVariable(ApplicationVersionChecker::UPDATE_SERVER_VARIABLE);
    if (server.trimmed().isEmpty())
        server = QStringLiteral(VERDANTO_UPDATE_SERVER);
    server = server.trimmed();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server;
}

} // namespace

ApplicationVersionChecker::ApplicationVersionChecker()
    : Thread(nullptr)
{
}

QString ApplicationVersionChecker::titleAction()
{
    return tr("Check for updates");
}

void ApplicationVersionChecker::insertCheckUpdateAction(QWidget* parent, QMenu* menu)
{
    QAction* action = menu->addAction(titleAction());
    // On macOS this role moves the entry into the application menu.
    action->setMenuRole(QAction::ApplicationSpecificRole);
    // The parent is also the context of the connection, so the lambda is no longer called once the
    // parent is destroyed.
    connect(action, &QAction::triggered, parent, [parent] { asyncCheck(parent, false); });
}

void ApplicationVersionChecker::asyncCheck(QWidget* parent, bool previewMode)
{
    // This changes the shared checker: a check already running that has not yet read mAutoDownload
    // will skip the installer too.
    instance()->setup(false, previewMode);
    UpdaterDialog dialog(parent, true);
    dialog.exec();
}

void ApplicationVersionChecker::applicationStartCheck()
{
    const UserApplicationSettings* settings = UserApplicationSettings::settings();
    ApplicationVersionChecker* checker
        = instance(settings && settings->autoDownloadUpdates(), false);
    if (checker->updateAvailable()) {
        UpdaterDialog dialog(nullptr, false);
        // Accepting leaves the stored files untouched and starts no check that could replace or
        // remove them. Any other answer goes on to a new check.
        if (dialog.exec() == QDialog::Accepted)
            return;
    } else {
        // Nothing newer is stored, for example when the area names 2.1 and 2.1 is now installed,
        // so its leftovers can go.
        checker->cleanTmp();
    }
    checker->startCheck();
}

ApplicationVersionChecker* ApplicationVersionChecker::instance()
{
    // Creation takes no lock, so the first call must not run at the same time as another one.
    if (!sApplicationVersionCheckerSingleton)
        sApplicationVersionCheckerSingleton = new ApplicationVersionChecker();
    return sApplicationVersionCheckerSingleton;
}

ApplicationVersionChecker* ApplicationVersionChecker::instance(bool autoDownload, bool previewMode)
{
    ApplicationVersionChecker* checker = instance();
    checker->setup(autoDownload, previewMode);
    return checker;
}

void ApplicationVersionChecker::setup(bool autoDownload, bool previewMode)
{
    QMutexLocker locker(&mMutex);
    const QString path = ApplicationUtils::pathVersion() + VERSION_FILE;
    // Parsed into a local first: an unreadable document returns before any field changes, and the
    // earlier settings stay in force.
    VersionContainer current;
    if (!current.fromString(QString::fromUtf8(FileUtils::readFileContent(path, false)))) {
        LOG_ERROR << "Unable to read" << path;
        return;
    }
    mCurrentVersion = current;
    // A running check builds its addresses and paths from the fields as they stand at each step,
    // so a change of channel has to stop it. The call takes mHttpMutex while mMutex is held; code
    // that holds mHttpMutex must therefore not ask for mMutex, and fetch() takes them one after
    // the other.
    if (previewMode != mPreviewMode && isRunning())
        requestInterruption();
    mPreviewMode = previewMode;
    mAutoDownload = autoDownload;
    mLocalFolderName = CoreApplicationUtils::applicationKey().toUpper() + QStringLiteral("_tmp_up");
    mUrlBase = urlCheckup();
    mDistantFolder = previewMode ? mDistantFolderPreview : RELATIVE_CURRENT_FOLDER;
}

void ApplicationVersionChecker::startCheck()
{
    // A call during a running check is dropped, not queued.
    if (!isRunning())
        start();
}

void ApplicationVersionChecker::setAutoDownloadMode(bool autoDownload)
{
    QMutexLocker locker(&mMutex);
    mAutoDownload = autoDownload;
}

void ApplicationVersionChecker::setPreviewMode(bool previewMode)
{
    QMutexLocker locker(&mMutex);
    mPreviewMode = previewMode;
}

void ApplicationVersionChecker::setTransferTimeout(int milliseconds)
{
    QMutexLocker locker(&mMutex);
    // Takes effect with the next request, since fetch() copies the value when it creates its
    // client.
    mTransferTimeout = milliseconds;
}

void ApplicationVersionChecker::requestInterruption()
{
    // The flag is set before the client is looked up, while fetch() publishes the client before it
    // reads the flag. Whichever thread comes first, the request is either never sent or receives
    // the interrupt call.
    Thread::requestInterruption();
    QMutexLocker locker(&mHttpMutex);
    if (QtHttp* http = mCurrentHttp) {
        // The client lives on the check thread, whose local event loop runs the call.
        QMetaObject::invokeMethod(
            http, [http] { http->interrupt(); }, Qt::QueuedConnection);
    }
}

void ApplicationVersionChecker::HTTPProgressWeighting(double percent)
{
    // Maps 0 to 100 onto 1 to 99, so 50 stays 50. The ends are kept for run(), which reports 0 at
    // the start or after a failed download and 100 once the installer is in place.
    emit progress(percent / 100.0 * 98.0 + 1.0);
}

void ApplicationVersionChecker::onFinished()
{
    // run() only sets this flag, so clearing it here covers successful, failed and interrupted
    // downloads alike.
    setIsDownloadindInstaller(false);
}

bool ApplicationVersionChecker::updateAvailable() const
{
    // Judged from the stored files alone, without asking the server. Versions that cannot be
    // compared count as no update.
    const QString version = QString::fromLatin1(updateAvailableVersion());
    if (version.isEmpty())
        return false;
    int result = 0;
    return StringUtils::compareVersion(version, currentVersion(), result) && result > 0;
}

QByteArray ApplicationVersionChecker::updateAvailableVersion() const
{
    const QString area = tmpPath();
    // The area needs its own test because the one in readPlainFile() looks at the last part of the
    // path only.
    if (area.isEmpty() || isLink(area))
        return QByteArray();
    const QByteArray version = readPlainFile(dispatcherFilePath());
    // The text names a folder: anything but a plain version is never turned into a path.
    if (!isWellFormedVersion(QString::fromLatin1(version)))
        return QByteArray();
    return version;
}

QString ApplicationVersionChecker::downloadedVersionPath() const
{
    const QByteArray version = updateAvailableVersion();
    if (version.isEmpty())
        return QString();
    return tmpPath() + QLatin1Char('/') + QString::fromLatin1(version);
}

QString ApplicationVersionChecker::updateDownloadedFilePath() const
{
    return downloadedVersionPath() + QLatin1Char('/') + applicationPackName();
}

bool ApplicationVersionChecker::updateDownloaded() const
{
    const QString folder = downloadedVersionPath();
    if (folder.isEmpty() || isLink(folder))
        return false;
    // The presence of the file is enough, because downloadInstaller() gives this name only to a
    // fully written file.
    const QFileInfo installer(folder + QLatin1Char('/') + applicationPackName());
    return installer.isFile() && !installer.isSymLink();
}

QString ApplicationVersionChecker::updateAvailableChangelog() const
{
    const QString folder = downloadedVersionPath();
    if (folder.isEmpty() || isLink(folder))
        return QString();
    // Any language other than French gets the English log.
    const QString name = codeLangForChangeLog() == QLatin1String("FR") ? mChangeLogFRFileName
                                                                       : mChangeLogENFileName;
    return QString::fromUtf8(readPlainFile(folder + QLatin1Char('/') + name));
}

QString ApplicationVersionChecker::localChangelog() const
{
    const QString name = codeLangForChangeLog() == QLatin1String("FR") ? mChangeLogFRFileName
                                                                       : mChangeLogENFileName;
    return QString::fromUtf8(
        FileUtils::readFileContent(ApplicationUtils::pathVersion() + name, false));
}

QString ApplicationVersionChecker::codeLangForChangeLog()
{
    return LocalisationTools::currentLanguageMatch(QStringLiteral("fr")) ? QStringLiteral("FR")
                                                                         : QStringLiteral("EN");
}

QString ApplicationVersionChecker::currentVersion() const
{
    QMutexLocker locker(&mMutex);
    return mCurrentVersion.version();
}

QString ApplicationVersionChecker::stableVersion() const
{
    QMutexLocker locker(&mMutex);
    return mStableVersion.version();
}

QString ApplicationVersionChecker::stableVersionURL() const
{
    QMutexLocker locker(&mMutex);
    // Uses the stable folder by its constant rather than mDistantFolder, so the preview channel
    // does not change this address.
    return StringUtils::joinWithSlashes(
        { mUrlBase, RELATIVE_CURRENT_FOLDER, applicationPackName() });
}

bool ApplicationVersionChecker::displayPreviewVersion() const
{
    return locked(mPreviewMode);
}

bool ApplicationVersionChecker::errorConnectinServerOccured() const
{
    return locked(mErrorConnectingServer);
}

QString ApplicationVersionChecker::lastCheckError() const
{
    return locked(mLastCheckError);
}

bool ApplicationVersionChecker::isDownloadingInstaller() const
{
    return locked(mDownloadingInstaller);
}

void ApplicationVersionChecker::cleanTmp()
{
    const QString area = tmpPath();
    if (area.isEmpty())
        return;
    // A link in the area's place loses only the link, never what it points to.
    if (isLink(area)) {
        QFile::remove(area);
        return;
    }
    // The preview area is a subfolder of the stable one, so clearing the stable area removes both,
    // while clearing the preview area leaves the stable one.
    QDir(area).removeRecursively();
}

QString ApplicationVersionChecker::channelAddress(const QString& fileName) const
{
    QMutexLocker locker(&mMutex);
    // mDistantFolder follows the channel chosen in setup(), but run() moves it to the stable
    // folder when the channel has no version, and the addresses built afterwards follow.
    return StringUtils::joinWithSlashes({ mUrlBase, mDistantFolder, fileName });
}

QString ApplicationVersionChecker::lastStableVersionInfoFileURL() const
{
    QMutexLocker locker(&mMutex);
    return StringUtils::joinWithSlashes({ mUrlBase, RELATIVE_CURRENT_FOLDER, VERSION_FILE });
}

QString ApplicationVersionChecker::targetVersionInfoFileURL() const
{
    return channelAddress(VERSION_FILE);
}

QString ApplicationVersionChecker::targetVersionChangeLogFR() const
{
    return channelAddress(mChangeLogFRFileName);
}

QString ApplicationVersionChecker::targetVersionChangeLogEN() const
{
    return channelAddress(mChangeLogENFileName);
}

QString ApplicationVersionChecker::targetVersionInstallerFileURL() const
{
    return channelAddress(applicationPackName());
}

QString ApplicationVersionChecker::relativeCurrentPath()
{
    return RELATIVE_CURRENT_FOLDER;
}

QString ApplicationVersionChecker::urlCheckup()
{
    switch (CoreApplicationUtils::applicationCode()) {
    case CoreApplicationUtils::CodeVerdanto:
        return updateServer() + QStringLiteral("/download/VERDANTO/v2");
    default:
        return QString();
    }
}

QString ApplicationVersionChecker::areaPath(bool previewMode) const
{
    // A private cache folder of this user rather than the shared temporary folder.
    const QString cache
        = ApplicationUtils::noEmptyStandardLocations(QStandardPaths::GenericCacheLocation);
    // The empty result tells callers that there is nowhere to store an update; they test for it
    // before using the path.
    if (cache.isEmpty())
        return QString();
    // The parts are joined without a separator, so the cache path must end with its own slash.
    QString area
        = cache + CoreApplicationUtils::applicationKey().toUpper() + QStringLiteral("_tmp_up");
    if (previewMode)
        area += QStringLiteral("/NB");
    return area;
}

QString ApplicationVersionChecker::tmpPath() const
{
    // Takes mMutex through displayPreviewVersion(). The mutex is not recursive, so neither this
    // method nor those built on it may be called with the lock held.
    return areaPath(displayPreviewVersion());
}

QString ApplicationVersionChecker::dispatcherFilePath() const
{
    return tmpPath() + QLatin1Char('/') + LOCAL_DISPATCHER_FILE;
}

QString ApplicationVersionChecker::applicationCanonicName()
{
    return CoreApplicationUtils::applicationName().remove(QLatin1Char(' '));
}

QString ApplicationVersionChecker::applicationPackName()
{
    // The same name serves on the server and on disk: an application called "My App" gives
    // "MyApp.dmg".
    return applicationCanonicName() + QStringLiteral(".dmg");
}

bool ApplicationVersionChecker::isWellFormedVersion(const QString& version)
{
    // "2.10.3" passes; an empty text, "2..1", "1.2.3.4.5" and "../x" do not. In this syntax $ also
    // matches before a final line feed, which the loop rejects, so "dispatcher.txt" must hold the
    // bare version.
    static const QRegularExpression pattern(QStringLiteral("^\\d+(\\.\\d+){0,3}$"));
    // \d would also take other scripts' digits, which no version of ours holds.
    for (const QChar c : version) {
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;
    }
    return pattern.match(version).hasMatch();
}

bool ApplicationVersionChecker::fetch(const QString& url, qint64 maxBytes, bool withProgress,
    QByteArray& body, int* status, QString* error)
{
    // Created on the calling thread and destroyed on return, so mCurrentHttp must not point to it
    // beyond this method.
    QtHttp http;
    {
        QMutexLocker locker(&mMutex);
        http.setTransferTimeout(mTransferTimeout);
    }
    http.setMaximumResponseSize(maxBytes);
    if (withProgress) {
        // A total of zero or less, as when the server gives no length, reports nothing and so
        // avoids a division by zero. The client is the context, so the connection ends with it.
        connect(&http, &QtHttp::downloadProgress, &http, [this](qint64 received, qint64 total) {
            if (total > 0)
                HTTPProgressWeighting(100.0 * double(received) / double(total));
        });
    }
    {
        QMutexLocker locker(&mHttpMutex);
        mCurrentHttp = &http;
    }
    // An interruption requested before the client was known must still stop it.
    const bool ok = !isInterruptionRequested() && http.getQtDatas(url, body);
    {
        // Withdrawn under the lock before the client is destroyed: requestInterruption() holds the
        // same mutex while it posts its call, so it finds either a living client or null.
        QMutexLocker locker(&mHttpMutex);
        mCurrentHttp = nullptr;
    }
    // Any interruption call still queued for the client is dropped with it.
    if (status)
        *status = http.httpStatus();
    // A request stopped before it was sent leaves the client without a message, hence the text
    // supplied here.
    if (!ok && error)
        *error = isInterruptionRequested() && http.errorMessage().isEmpty()
            ? QStringLiteral("Interrupted by user")
            : http.errorMessage();
    return ok;
}

bool ApplicationVersionChecker::getData(const QString& url, QByteArray& data, QString* error)
{
    return fetch(url, VERSION_FILE_MAX_BYTES, false, data, nullptr, error);
}

bool ApplicationVersionChecker::getFile(
    const QString& url, const QString& path, QString* error, qint64 maxBytes)
{
    QByteArray body;
    // The body is complete in memory before anything is written, so a failed request leaves an
    // existing file as it was.
    if (!fetch(url, maxBytes, false, body, nullptr, error))
        return false;
    // The caller may pass no error string, but writePlainFile() writes through its pointer, so it
    // gets a local one.
    QString writeError;
    if (!writePlainFile(path, body, &writeError)) {
        if (error)
            *error = writeError;
        return false;
    }
    return true;
}

bool ApplicationVersionChecker::downloadInstaller(
    const QString& url, const QString& path, QString* error)
{
    if (!url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        *error
            = QStringLiteral("The installer is only downloaded over HTTPS, not from '%1'").arg(url);
        return false;
    }
    // The partial file sits beside its target, so the rename stays within one folder. One left by
    // an earlier run is removed first; if a link has that name, only the link goes.
    const QString partial = path + QStringLiteral(".tmp");
    QFile::remove(partial);
    QByteArray body;
    int status = 0;
    if (!fetch(url, 0, true, body, &status, error))
        return false;
    // A request that succeeded is not enough: an answer such as 206 holds only part of a file, and
    // 204 holds nothing.
    if (status != 200 || body.isEmpty()) {
        *error = QStringLiteral("The server sent no installer (HTTP %1, %2 bytes)")
                     .arg(status)
                     .arg(body.size());
        return false;
    }
    if (!writePlainFile(partial, body, error))
        return false;
    // The installer's own name only ever holds a complete file.
    if (isLink(path) || !QFile::rename(partial, path)) {
        // QFile::rename() does not overwrite, so a file already under the final name also leads
        // here and the partial copy is dropped.
        QFile::remove(partial);
        *error = QStringLiteral("Cannot move the installer to '%1'").arg(path);
        return false;
    }
    return true;
}

void ApplicationVersionChecker::setErrorConnectingServer()
{
    QMutexLocker locker(&mMutex);
    mErrorConnectingServer = true;
}

void ApplicationVersionChecker::setIsDownloadindInstaller(bool downloading)
{
    QMutexLocker locker(&mMutex);
    mDownloadingInstaller = downloading;
}

void ApplicationVersionChecker::failCheck(
    const QString& detail, const QString& text, bool serverFailure)
{
    if (!detail.isEmpty())
        LOG_ERROR << detail;
    LOG_ERROR << text;
    QMutexLocker locker(&mMutex);
    // A text "A" with the detail "B" is kept as "A (B)"; without a detail the text stands alone.
    mLastCheckError
        = detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QLatin1Char(')');
    if (serverFailure)
        mErrorConnectingServer = true;
}

// Works in stages: stable document, channel document, comparison, storage area, change logs,
// installer. An interruption noticed between them ends the run without recording an error, so
// lastCheckError() stays empty for a check that was merely stopped.
void ApplicationVersionChecker::run()
{
    {
        // Each check stands on its own: an earlier failure does not mark this one.
        QMutexLocker locker(&mMutex);
        mErrorConnectingServer = false;
        mLastCheckError.clear();
    }
    emit progress(0);

    QByteArray bytes;
    QString error;
    // The stable document is fetched in preview mode too, because it fills stableVersion() and
    // stands in for a channel without a version.
    const QString stableUrl = lastStableVersionInfoFileURL();
    if (!getData(stableUrl, bytes, &error)) {
        if (isInterruptionRequested())
            return;
        failCheck(error, QStringLiteral("Unable to check update server! #1 ") + stableUrl, true);
        return;
    }
    if (isInterruptionRequested())
        return;
    // Parsed into a local so that the shared field changes only after a valid document, and under
    // the lock.
    VersionContainer stable;
    if (!stable.fromString(QString::fromUtf8(bytes))) {
        LOG_ERROR << "Unable to read" << bytes;
        failCheck(
            QString(), QStringLiteral("Unable to read the version document ") + stableUrl, false);
        return;
    }
    {
        QMutexLocker locker(&mMutex);
        mStableVersion = stable;
    }

    // An empty array means "no version on this channel" further down, so the stable document must
    // not linger here.
    bytes.clear();
    const QString targetUrl = targetVersionInfoFileURL();
    if (!getData(targetUrl, bytes, &error)) {
        if (isInterruptionRequested())
            return;
        failCheck(error, QStringLiteral("Unable to check update server! #2"), true);
        return;
    }
    if (isInterruptionRequested())
        return;
    VersionContainer target;
    if (!bytes.isEmpty()) {
        if (!target.fromString(QString::fromUtf8(bytes))) {
            LOG_ERROR << "Unable to read preview version xml" << bytes;
            failCheck(QString(), QStringLiteral("Unable to read the version document ") + targetUrl,
                false);
            return;
        }
    } else {
        // A channel without a version: its change logs and installer come from the stable one.
        target = stable;
        // The lock lasts to the end of this block only; the next one takes it again. The folder
        // stays switched until setup() is called again.
        QMutexLocker locker(&mMutex);
        mDistantFolder = RELATIVE_CURRENT_FOLDER;
    }
    QString current;
    {
        QMutexLocker locker(&mMutex);
        mTargetVersion = target;
        // Copied under the lock so that the comparison below works on one fixed value even if
        // setup() runs meanwhile.
        current = mCurrentVersion.version();
    }

    const QString version = target.version();
    // Has to come before any path is built, since the text from the server becomes a folder name
    // and the content of "dispatcher.txt".
    if (!isWellFormedVersion(version)) {
        // It would name a folder of the download area.
        failCheck(QString(),
            QStringLiteral("The update server gave an invalid version '%1'").arg(version.left(64)),
            true);
        return;
    }
    int result = 0;
    // Versions that cannot be compared end the check without an entry for lastCheckError(), and in
    // the non-deployed mode without a log line.
    if (!StringUtils::compareVersion(version, current, result)) {
        if (!ApplicationUtils::detectNoDeployedMode())
            LOG_ERROR << QStringLiteral("Unable to compare application versions ") + version
                    + QStringLiteral("  ") + current;
        return;
    }
    if (result <= 0) {
        // With 2.1 installed and 2.1 published the result is 0: an update stored earlier is
        // obsolete and must not be offered at the next start.
        cleanTmp();
        return;
    }

    const QString area = tmpPath();
    const QString versionFolder = area + QLatin1Char('/') + version;
    const bool preview = displayPreviewVersion();
    if (area.isEmpty()) {
        failCheck(QString(), QStringLiteral("No cache folder to keep the update in"), false);
        return;
    }
    // The preview area lies inside the stable one, which must be private too.
    if ((preview && !makePrivateFolder(areaPath(false), &error)) || !makePrivateFolder(area, &error)
        || !writePlainFile(dispatcherFilePath(), version.toLatin1(), &error)) {
        // The condition stops at its first failing step, so the error text belongs to that step,
        // and "dispatcher.txt" is written only once the folders are private.
        failCheck(error, QStringLiteral("Unable to keep the update in ") + area, false);
        return;
    }
    // From here on updateAvailable() can already answer true while the change logs and the
    // installer are still missing; updateDownloaded() tells the two states apart.
    if (isInterruptionRequested())
        return;
    if (!makePrivateFolder(versionFolder, &error)) {
        failCheck(error, QStringLiteral("Unable to keep the update in ") + area, false);
        return;
    }
    // Both languages are stored, whatever the current one, so updateAvailableChangelog() can
    // follow a change of language without a new request. A log that fails ends the check before
    // the installer.
    if (!getFile(targetVersionChangeLogFR(),
            versionFolder + QLatin1Char('/') + mChangeLogFRFileName, &error)) {
        if (isInterruptionRequested())
            return;
        failCheck(error, QStringLiteral("Unable to check update server! #3"), true);
        return;
    }
    if (!getFile(targetVersionChangeLogEN(),
            versionFolder + QLatin1Char('/') + mChangeLogENFileName, &error)) {
        if (isInterruptionRequested())
            return;
        failCheck(error, QStringLiteral("Unable to check update server! #4"), true);
        return;
    }

    const QString installer = versionFolder + QLatin1Char('/') + applicationPackName();
    bool autoDownload = false;
    {
        // Read this late so that setAutoDownloadMode() still counts while the check is under way.
        QMutexLocker locker(&mMutex);
        autoDownload = mAutoDownload;
    }
    // An installer already under its final name is complete and is not fetched again. With
    // downloads off, the check ends here as a success, with the update available but not
    // downloaded.
    if (QFileInfo::exists(installer) || !autoDownload)
        return;
    if (isInterruptionRequested())
        return;
    setIsDownloadindInstaller(true);
    if (!downloadInstaller(targetVersionInstallerFileURL(), installer, &error)) {
        // A write that failed halfway can leave a partial file, which is removed here for
        // interrupted runs as well.
        QFile::remove(installer + QStringLiteral(".tmp"));
        if (!isInterruptionRequested())
            failCheck(
                QString(), QStringLiteral("Unable to check update server! #5 ") + error, true);
        emit progress(0);
        return;
    }
    // Sent only after the rename has succeeded; the transfer alone stops at 99.
    emit progress(100);
}
