#pragma once

// For tests linked with the framework components (the update checker and its dialog).

#include "FakeUpdateFeed.h"
#include "Screenshots.h"
#include "Updater/ApplicationVersionChecker.h"
#include "UserSettings/UserApplicationSettings.h"
#include "VerdantoIdentity.h"

#include <QCoreApplication>
#include <QDir>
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

// What the checker's and the dialog's tests set up alike: the shared checker, a fresh feed
// for each test, the running version and the one after it.
class CheckerFixture {
protected:
    FakeUpdateFeed* mFeed = nullptr;
    ApplicationVersionChecker* mChecker = nullptr;
    QString mCurrent;
    QString mNext;

    QString installer() const { return ApplicationVersionChecker::applicationPackName(); }

    // Once per test case.
    void setUpChecker()
    {
        TestSupport::setVerdantoIdentity();
        mChecker = ApplicationVersionChecker::instance();
        mChecker->setup(false, false);
        mCurrent = mChecker->currentVersion();
        mNext = nextVersion(mCurrent);
    }

    // Before each test: a new feed over HTTPS and the checker back to its defaults.
    bool startFreshFeed(QString* error)
    {
        mFeed = new FakeUpdateFeed;
        if (!startFeed(*mFeed, error))
            return false;
        mChecker->setup(false, false);
        return true;
    }

    // After each test; false, leaving the feed in place, when the check thread did not end.
    bool stopFeed()
    {
        if (!waitForCheckEnd(mChecker))
            return false;
        delete mFeed;
        mFeed = nullptr;
        QDir(downloadArea()).removeRecursively();
        return true;
    }
};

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
    TestSupport::saveScreenshot(widget, name);
}

} // namespace UpdaterTesting
