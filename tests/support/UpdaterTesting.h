#pragma once

// For tests linked with the framework components (the update checker and its dialog).

#include "FakeUpdateFeed.h"
#include "Updater/ApplicationVersionChecker.h"
#include "UserSettings/UserApplicationSettings.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace UpdaterTesting {

// The version step versions after (or before, for a negative step) the given one.
inline QString nextVersion(const QString& version, int step = 1)
{
    QStringList parts = version.split('.');
    parts.last() = QString::number(parts.last().toInt() + step);
    return parts.join('.');
}

// Where the checker keeps a found update, as the tests expect it to be.
inline QString downloadArea(bool previewMode = false)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + "/VERDANTO_tmp_up" + (previewMode ? "/NB" : "");
}

// The feed over HTTPS, made the checker's server until it is destroyed.
inline bool startFeed(FakeUpdateFeed& feed, QString* error)
{
    if (!feed.start(error))
        return false;
    feed.exportAddress(ApplicationVersionChecker::UPDATE_SERVER_VARIABLE);
    return true;
}

// Waits until the checker's thread has ended and its own end-of-run step has run.
inline bool waitForCheckEnd(ApplicationVersionChecker* checker, int timeoutMs = 10000)
{
    const bool ended = QTest::qWaitFor([checker] { return !checker->isRunning(); }, timeoutMs);
    QCoreApplication::sendPostedEvents();
    return ended;
}

inline bool runCheck(ApplicationVersionChecker* checker, bool autoDownload, bool previewMode)
{
    checker->setup(autoDownload, previewMode);
    checker->startCheck();
    return waitForCheckEnd(checker);
}

// The user's "download updates automatically" setting for the time of a test, on the settings
// object that the start-up routines created.
class ScopedAutoDownloadSetting {
public:
    explicit ScopedAutoDownloadSetting(bool on)
        : mSettings(UserApplicationSettings::settings())
    {
        if (mSettings) {
            mBefore = mSettings->autoDownloadUpdates();
            mSettings->setAutoDownloadUpdates(on);
        }
    }
    ~ScopedAutoDownloadSetting()
    {
        if (mSettings)
            mSettings->setAutoDownloadUpdates(mBefore);
    }
    ScopedAutoDownloadSetting(const ScopedAutoDownloadSetting&) = delete;
    ScopedAutoDownloadSetting& operator=(const ScopedAutoDownloadSetting&) = delete;

    bool isValid() const { return mSettings != nullptr; }

private:
    UserApplicationSettings* mSettings = nullptr;
    bool mBefore = false;
};

// Under xvfb-run, with VERDANTO_SCREENSHOT_DIR set, saves the widget as <name>.png there to be
// looked at; otherwise does nothing.
inline void shot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("VERDANTO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(100);
    widget.grab().save(folder + "/" + name + ".png");
}

} // namespace UpdaterTesting
