#include "MainWindow/MainWindow.h"

#include "AppSettings.h"
#include "MainWindow/CelvarMainToolbar.h"
#include "MainWindow/MainMenuBar.h"
#include "MainWindow/WidgetVerdanto.h"
#include "MainWindowTitleManager/MainWindowTitleManager.h"
#include "MessageBoxQuorv.h"
#include "ProjectManager/ProjectManagerDialog.h"
#include "ProjectProxyGlobal.h"

#include <QCloseEvent>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    MainWindowTitleManager::instance()->setMainWindow(this);
    mCentralPanel = new WidgetVerdanto(this);
    setCentralWidget(mCentralPanel);
    mToolbar = new CelvarMainToolbar(this, mCentralPanel);
    mMenuBar = new MainMenuBar(this);
    setMenuBar(mMenuBar);
    mCentralPanel->show();
    // The panel exists already, so a project opened here starts its check-up.
    ProjectManagerDialog::openProjectmanagerIfNeeded(this);
    addToolBar(Qt::TopToolBarArea, mToolbar);
    mToolbar->show();
    setFixedSize(610, 550);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The engines are children of the panel and their jobs still use their data: the window
    // stays until the run ends or is cancelled, as with the panel's Close button.
    if (mCentralPanel->checkIsBusyMessage()) {
        event->ignore();
        return;
    }
    if (AppSettings* settings = AppSettings::instance()) {
        settings->saveSettings();
        UserApplicationSettings::showUserNotices(this);
    }
    QString error;
    if (!ProjectProxyGlobal::instance()->closeProject(&error)) {
        // Closing now would lose the project's changes.
        MessageBoxQuorv::warning(this, QString(), error, QMessageBox::Ok);
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
