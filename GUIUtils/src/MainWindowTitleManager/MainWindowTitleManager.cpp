/*
 * Composes the main window's title from the application name, an optional sub title and the
 * modified state. The setters store their part and then call updateMainWindowTitle(), which
 * rebuilds the whole text, so they can be called in different orders. One shared instance holds
 * the window and the sub title.
 */
#include "MainWindowTitleManager.h"

#include "ApplicationUtils.h"
#include "CoreApplicationUtils.h"
#include "LogUtils.h"

#include <QCoreApplication>

MainWindowTitleManager* MainWindowTitleManager::mSingleton = nullptr;

MainWindowTitleManager::MainWindowTitleManager(QObject* parent)
    : QObject(parent)
{
}

MainWindowTitleManager* MainWindowTitleManager::instance()
{
    if (!mSingleton) {
        // The application object must exist by now, as it becomes the parent.
        mSingleton = new MainWindowTitleManager(QCoreApplication::instance());
        // The application object owns it; forget it when it goes.
        connect(mSingleton, &QObject::destroyed, []() { mSingleton = nullptr; });
    }
    return mSingleton;
}

void MainWindowTitleManager::setMainWindow(QMainWindow* window)
{
    mMainWindow = window;
    updateMainWindowTitle();
}

void MainWindowTitleManager::setSubTitle(const QString& subTitle)
{
    mSubTitle = "> " + subTitle;
    updateMainWindowTitle();
}

void MainWindowTitleManager::setModificationPending(bool modified)
{
    // Without a window the state is neither stored nor announced.
    if (!mMainWindow) {
        return;
    }
    // Must come before the update, which reads the flag back from the window.
    mMainWindow->setWindowModified(modified);
    updateMainWindowTitle();
    emit flagModifiedChanged(modified);
}

QString MainWindowTitleManager::defaultApplicationTitle() const
{
    QString title = CoreApplicationUtils::applicationGuiName();
    if (ApplicationUtils::detectNoDeployedMode()) {
        title += " (DevMode)";
    }
    return title;
}

void MainWindowTitleManager::updateMainWindowTitle()
{
    QString title = defaultApplicationTitle();
    if (!mSubTitle.isEmpty()) {
        title += " " + mSubTitle;
    }
    if (!mMainWindow) {
        // A sub title set this early is not lost: setMainWindow() rebuilds the title.
        LOG_WARN_DEV << "MainWindowTitleManager mMainWindow==0";
        return;
    }
    if (mMainWindow->isWindowModified()) {
        title += " *";
    }
    // Qt's own placeholder of the modified marker.
    title += " [*]";
    mMainWindow->setWindowTitle(title);
}
