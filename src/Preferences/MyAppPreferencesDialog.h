#pragma once

#include "Preferences/ApplicationSettingsDialog.h"

// The application's preferences: the standard sheets, the translation service and the
// projects folder.
class MyAppPreferencesDialog : public ApplicationSettingsDialog {
    Q_OBJECT

public:
    static const QString SHORTCUT_SHEET_API_SERVICE;

    // Runs the dialog on the sheet of the shortcut; when it is accepted while a project is
    // open, the run panel is asked for a check-up.
    static void openAppSettings(QWidget* parent, const QString& sheetShortcut);

    MyAppPreferencesDialog(QWidget* parent, const QString& sheetShortcut);
};
