#pragma once

#include "SettingsCategorized/SettingsCategorizedDialog.h"

class PreferenceAppSettingSheet;

// The preferences: Ok stores every sheet, but only when all of them accept, then writes the
// user settings file and closes.
class ApplicationSettingsDialog : public SettingsCategorizedDialog {
    Q_OBJECT

public:
    // Shortcut names of the standard sheets.
    static const QString SHEET_ABOUT;
    static const QString SHEET_PREFERENCE;
    static const QString SHEET_CHANGELOG;
    static const QString SHEET_CREDIT;

    // Titled with the application's name; a subclass may set another title.
    ApplicationSettingsDialog(QWidget* parent = nullptr, const QString& title = QString());

    void addPreferenceWidget(QWidget* widget);

public slots:
    void accept() override;

protected:
    // Set by the subclass that creates the preference sheet.
    PreferenceAppSettingSheet* mPreferenceSheet = nullptr;
};
