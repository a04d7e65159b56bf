#pragma once

#include <QCoreApplication>
#include <QString>

class QMainWindow;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

// The standard top-level menus and actions shared by the maker's applications, with the
// texts and menu roles that place About, Preferences and Quit in the macOS application menu.
// Every action belongs to the menu it is added to; nothing is stored here.
class MainWindowMenuUtils {
    Q_DECLARE_TR_FUNCTIONS(MainWindowMenuUtils)

public:
    MainWindowMenuUtils() = delete;

    static QString MENU_LABEL_FILE();
    static QString MENU_LABEL_EDITION();
    static QString MENU_LABEL_INSERTION();
    static QString MENU_LABEL_TOOLS();
    static QString MENU_LABEL_DISPLAY();
    static QString MENU_LABEL_HELP();

    static QMenu* insertMenuFile(QMenuBar* bar);
    static QMenu* insertMenuEdition(QMenuBar* bar);
    static QMenu* insertMenuTools(QMenuBar* bar);
    static QMenu* insertMenuDisplay(QMenuBar* bar);
    static QMenu* insertMenuHelp(QMenuBar* bar);

    static void insertQuitAction(QMainWindow* window, QMenu* menu);
    // member: a slot signature as SLOT() writes it.
    static void insertPreferenceAction(QMenu* menu, QObject* receiver, const char* member);
    static void insertAboutAction(QMenu* menu, QObject* receiver, const char* member);
    // The dialogs and the browser are reached only while parent lives.
    static void insertAboutAction(QWidget* parent, QMenu* menu);
    static void insertCreditsAction(QWidget* parent, QMenu* menu);
    static void insertChangeLogsAction(QWidget* parent, QMenu* menu);
    static void insertVisitOfficialProductWebsiteAction(QWidget* parent, QMenu* menu);
    static void insertCheckUpdateAction(QWidget* parent, QMenu* menu);
    static void insertDebugAction(QWidget* parent, QMenu* menu);
};
