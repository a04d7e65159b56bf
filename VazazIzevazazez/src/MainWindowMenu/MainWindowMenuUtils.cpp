/*
 * Adds ready-made menus and actions to a caller's menu bar or menu. An action either calls a slot
 * named by the caller, opens a modal dialog, opens the website, or is left to another class to
 * insert. For those acting on a given window or parent, that object is also the connection's
 * context, so the action stops working when it is destroyed.
 */
#include "MainWindowMenu/MainWindowMenuUtils.h"

#include "CoreAppUrlUtils.h"
#include "DebugWidget.h"
#include "LocalisationTools.h"
#include "TextDialogs/AboutDialog.h"
#include "TextDialogs/CreditsDialog.h"
#include "Updater/ApplicationVersionChecker.h"
#include "Updater/ChangeLogDialog.h"

#include <QAction>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

// The labels are functions rather than constants so that tr() runs on each call, once a translator
// can be installed.
QString MainWindowMenuUtils::MENU_LABEL_FILE()
{
    return tr("File");
}

QString MainWindowMenuUtils::MENU_LABEL_EDITION()
{
    return tr("Edition");
}

QString MainWindowMenuUtils::MENU_LABEL_INSERTION()
{
    return tr("Insertion");
}

QString MainWindowMenuUtils::MENU_LABEL_TOOLS()
{
    return tr("Tools");
}

QString MainWindowMenuUtils::MENU_LABEL_DISPLAY()
{
    return tr("Display");
}

QString MainWindowMenuUtils::MENU_LABEL_HELP()
{
    return tr("Help");
}

// The menu belongs to the bar and comes back empty for the caller to fill. Each call adds another
// one.
QMenu* MainWindowMenuUtils::insertMenuFile(QMenuBar* bar)
{
    return bar->addMenu(MENU_LABEL_FILE());
}

QMenu* MainWindowMenuUtils::insertMenuEdition(QMenuBar* bar)
{
    return bar->addMenu(MENU_LABEL_EDITION());
}

QMenu* MainWindowMenuUtils::insertMenuTools(QMenuBar* bar)
{
    return bar->addMenu(MENU_LABEL_TOOLS());
}

QMenu* MainWindowMenuUtils::insertMenuDisplay(QMenuBar* bar)
{
    return bar->addMenu(MENU_LABEL_DISPLAY());
}

QMenu* MainWindowMenuUtils::insertMenuHelp(QMenuBar* bar)
{
    return bar->addMenu(MENU_LABEL_HELP());
}

void MainWindowMenuUtils::insertQuitAction(QMainWindow* window, QMenu* menu)
{
    QAction* action = menu->addAction(LocalisationTools::trQtMessages(LocalisationTools::QtQuit));
    action->setMenuRole(QAction::QuitRole);
    // Closes the window instead of ending the application directly, so its closeEvent() can still
    // refuse.
    QObject::connect(action, &QAction::triggered, window, &QWidget::close);
}

void MainWindowMenuUtils::insertPreferenceAction(QMenu* menu, QObject* receiver, const char* member)
{
    QAction* action
        = menu->addAction(LocalisationTools::trQtMessages(LocalisationTools::QtPreferences));
    // Without an explicit role, Qt would judge by the action's text, which changes with the
    // language.
    action->setMenuRole(QAction::PreferencesRole);
    // A signature given as text is checked only at run time: if it does not match, Qt prints a
    // warning and the action does nothing. The slot can take no argument, as triggered() is
    // connected without one.
    QObject::connect(action, SIGNAL(triggered()), receiver, member);
}

void MainWindowMenuUtils::insertAboutAction(QMenu* menu, QObject* receiver, const char* member)
{
    QAction* action = menu->addAction(AboutDialog::titleAction());
    action->setMenuRole(QAction::AboutRole);
    QObject::connect(action, SIGNAL(triggered()), receiver, member);
}

// This overload opens the dialog itself instead of calling a slot of the caller.
void MainWindowMenuUtils::insertAboutAction(QWidget* parent, QMenu* menu)
{
    QAction* action = menu->addAction(AboutDialog::titleAction());
    action->setMenuRole(QAction::AboutRole);
    // Passing parent as context drops the connection when it dies, so the captured pointer is not
    // used afterwards.
    QObject::connect(action, &QAction::triggered, parent, [parent] {
        AboutDialog dialog(parent);
        // exec() blocks until the dialog is closed, which lets it live on the stack.
        dialog.exec();
    });
}

void MainWindowMenuUtils::insertCreditsAction(QWidget* parent, QMenu* menu)
{
    QAction* action = menu->addAction(CreditsDialog::titleAction());
    QObject::connect(action, &QAction::triggered, parent, [parent] {
        // The action and the dialog are given the same title text.
        CreditsDialog dialog(parent, CreditsDialog::titleAction());
        dialog.exec();
    });
}

void MainWindowMenuUtils::insertChangeLogsAction(QWidget* parent, QMenu* menu)
{
    QAction* action = menu->addAction(ChangeLogDialog::titleAction());
    QObject::connect(action, &QAction::triggered, parent, [parent] {
        ChangeLogDialog dialog(parent, ChangeLogDialog::titleAction());
        dialog.exec();
    });
}

void MainWindowMenuUtils::insertVisitOfficialProductWebsiteAction(QWidget* parent, QMenu* menu)
{
    QAction* action = menu->addAction(tr("Visit official product website"));
    // The lambda captures nothing; parent serves only to limit the life of the connection. The
    // address is asked for at each click.
    QObject::connect(action, &QAction::triggered, parent, [] {
        QDesktopServices::openUrl(
            QUrl(CoreAppUrlUtils::urlApplicationWebsite(), QUrl::TolerantMode));
    });
}

void MainWindowMenuUtils::insertCheckUpdateAction(QWidget* parent, QMenu* menu)
{
    ApplicationVersionChecker::insertCheckUpdateAction(parent, menu);
}

void MainWindowMenuUtils::insertDebugAction(QWidget* parent, QMenu* menu)
{
    DebugWidget::insertDebugAction(parent, menu);
}
