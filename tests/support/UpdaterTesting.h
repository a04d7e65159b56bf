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

// The process's settings object while it lives, as the application's own would be.
class ScopedUserSettings : public UserApplicationSettings {
public:
    explicit ScopedUserSettings(bool autoDownloadUpdates)
    {
        setAutoDownloadUpdates(autoDownloadUpdates);
        mSettings = this;
    }
};

} // namespace UpdaterTesting
