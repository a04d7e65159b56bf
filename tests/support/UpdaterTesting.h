#pragma once

// For tests linked with the framework components (the update checker and its dialog).

#include "Updater/ApplicationVersionChecker.h"
#include "UserSettings/UserApplicationSettings.h"

#include <QCoreApplication>
#include <QTest>

namespace UpdaterTesting {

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

} // namespace UpdaterTesting
