#pragma once

#include "Thread.h"
#include "Updater/VersionContainer.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

class QMenu;
class QWidget;
class QtHttp;

// The process-wide update checker. One check (run()) fetches the version documents of the
// update feed, decides whether a newer version exists and keeps it in the local download area:
// "dispatcher.txt" names the version, and a folder of that name holds its change logs and,
// when asked, its installer. The area outlives the process, so a later run still finds the
// update. The questions below are asked on the graphical thread.
class ApplicationVersionChecker : public Thread {
    Q_OBJECT

public:
    static const QString RELATIVE_CURRENT_FOLDER;
    static const QString mDistantFolderPreview;
    static const QString VERSION_FILE;
    static const QString mChangeLogFRFileName;
    static const QString mChangeLogENFileName;
    static const QString LOCAL_DISPATCHER_FILE;

    // Answers larger than these fail the check.
    static const qint64 VERSION_FILE_MAX_BYTES = 64 * 1024;
    static const qint64 CHANGELOG_MAX_BYTES = 1024 * 1024;

    // Build setting of the download server's address (scheme, host, port); the environment
    // variable of this name replaces it.
    static const char* const UPDATE_SERVER_VARIABLE;

    // The menu entry and the dialog of the updater.
    static QString titleAction();
    // Appends "Check for updates" to the menu; it opens the updater dialog over parent.
    static void insertCheckUpdateAction(QWidget* parent, QMenu* menu);
    // A check without installer download, shown in a modal updater dialog.
    static void asyncCheck(QWidget* parent, bool previewMode);
    // Shows an update found by an earlier run, then starts a check for the next start.
    static void applicationStartCheck();

    static ApplicationVersionChecker* instance();
    static ApplicationVersionChecker* instance(bool autoDownload, bool previewMode);

    void setup(bool autoDownload, bool previewMode);
    void startCheck();
    void setAutoDownloadMode(bool autoDownload);
    void setPreviewMode(bool previewMode);
    // Longest silence of the server during one request; 0 or less restores the default.
    void setTransferTimeout(int milliseconds);

    // Also cuts a transfer in progress short, so that quitting never waits for a download.
    void requestInterruption() override;

    bool updateAvailable() const;
    // Empty unless "dispatcher.txt" holds a well-formed version.
    QByteArray updateAvailableVersion() const;
    QString downloadedVersionPath() const;
    QString updateDownloadedFilePath() const;
    bool updateDownloaded() const;
    QString updateAvailableChangelog() const;
    QString localChangelog() const;
    static QString codeLangForChangeLog();
    QString currentVersion() const;
    QString stableVersion() const;
    QString stableVersionURL() const;
    bool displayPreviewVersion() const;
    bool errorConnectinServerOccured() const;
    // Why the last check failed; empty when it did not.
    QString lastCheckError() const;
    bool isDownloadingInstaller() const;
    void cleanTmp();

    QString lastStableVersionInfoFileURL() const;
    QString targetVersionInfoFileURL() const;
    QString targetVersionChangeLogFR() const;
    QString targetVersionChangeLogEN() const;
    QString targetVersionInstallerFileURL() const;
    static QString relativeCurrentPath();
    static QString urlCheckup();
    QString tmpPath() const;
    QString dispatcherFilePath() const;

    static QString applicationCanonicName();
    static QString applicationPackName();
    // A version text that may name a folder: 1 to 4 dot-separated whole numbers.
    static bool isWellFormedVersion(const QString& version);

    // Both fail on an answer above VERSION_FILE_MAX_BYTES, resp. maxBytes.
    bool getData(const QString& url, QByteArray& data, QString* error = nullptr);
    bool getFile(const QString& url, const QString& path, QString* error = nullptr,
        qint64 maxBytes = CHANGELOG_MAX_BYTES);
    void setErrorConnectingServer();
    void setIsDownloadindInstaller(bool downloading);

signals:
    void progress(double percent);

public slots:
    void HTTPProgressWeighting(double percent);
    void onFinished() override;

protected:
    void run() override;

private:
    ApplicationVersionChecker();

    QString channelAddress(const QString& fileName) const;
    // One GET through a client that requestInterruption() can reach.
    bool fetch(const QString& url, qint64 maxBytes, bool withProgress, QByteArray& body,
        int* status, QString* error);
    bool downloadInstaller(const QString& url, const QString& path, QString* error);
    // Logs the detail and the text, keeps both for lastCheckError() and, for a server
    // failure, sets the server-error flag.
    void failCheck(const QString& detail, const QString& text, bool serverFailure);
    QString areaPath(bool previewMode) const;
    // A copy of a field that the check thread also writes, read under the lock.
    template <typename T> T locked(const T& field) const
    {
        QMutexLocker locker(&mMutex);
        return field;
    }

    static ApplicationVersionChecker* sApplicationVersionCheckerSingleton;

    VersionContainer mCurrentVersion;
    VersionContainer mTargetVersion;
    VersionContainer mStableVersion;
    bool mPreviewMode = false;
    bool mAutoDownload = false;
    bool mDownloadingInstaller = false;
    QString mUrlBase;
    QString mDistantFolder;
    QString mLocalFolderName;
    mutable QMutex mMutex;
    bool mErrorConnectingServer = false;

    QString mLastCheckError;
    int mTransferTimeout = 0;
    // The client of the request in progress, lives on the check thread.
    QMutex mHttpMutex;
    QtHttp* mCurrentHttp = nullptr;
};
