/*
 * Fills the Tools and Help menus once, at construction, and answers their entries with three
 * slots. Preferences and About open the same dialog on different sheets, while the documentation
 * goes to the desktop's own handler for URLs.
 */
#include "MainWindow/MainMenuBar.h"

#include "CoreAppUrlUtils.h"
#include "MainWindowMenu/MainWindowMenuUtils.h"
#include "Preferences/ApplicationSettingsDialog.h"
#include "Preferences/MyAppPreferencesDialog.h"
#include "Updater/ApplicationVersionChecker.h"

#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QUrl>

MainMenuBar::MainMenuBar(QMainWindow* window)
    : QMenuBar(window)
{
    QMenu* tools = MainWindowMenuUtils::insertMenuTools(this);
    // The slot travels as text and is looked up by name at run time, so renaming preferences() or
    // about() without changing these strings still compiles but leaves the entry without effect.
    MainWindowMenuUtils::insertPreferenceAction(tools, this, SLOT(preferences()));

    QMenu* help = MainWindowMenuUtils::insertMenuHelp(this);
    MainWindowMenuUtils::insertVisitOfficialProductWebsiteAction(window, help);
    help->addSeparator();
    QAction* documentation = help->addAction(tr("Documentation"));
    // Kept in the Help menu: the text heuristics must not move it to the application menu.
    documentation->setMenuRole(QAction::NoRole);
    connect(documentation, SIGNAL(triggered()), this, SLOT(openDocumentation()));
    help->addSeparator();
    help->addSeparator();
    ApplicationVersionChecker::insertCheckUpdateAction(window, help);
    MainWindowMenuUtils::insertAboutAction(help, this, SLOT(about()));
}

void MainMenuBar::preferences()
{
    MyAppPreferencesDialog::openAppSettings(this, ApplicationSettingsDialog::SHEET_PREFERENCE);
}

void MainMenuBar::about()
{
    MyAppPreferencesDialog::openAppSettings(this, ApplicationSettingsDialog::SHEET_ABOUT);
}

void MainMenuBar::openDocumentation()
{
    QDesktopServices::openUrl(QUrl(CoreAppUrlUtils::urlDocumentation(QString())));
}
