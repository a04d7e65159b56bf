#pragma once

#include "Preferences/BaseAppSettingSheet.h"

class AppUpdateSettingsWidget;
class ApplicationLanguageWidget;
class QVBoxLayout;

// The general preferences: the interface language, extra preference widgets, the updates.
class PreferenceAppSettingSheet : public BaseAppSettingSheet {
    Q_OBJECT

public:
    PreferenceAppSettingSheet(const QString& title, UserApplicationSettings* settings);

    // The widget goes between the language and the update widgets and must offer a slot
    // save(), called each time the sheet is saved.
    void addPreferenceWidget(QWidget* widget);
    bool validAndSave(SettingsSheetValidationStatus* status) override;

    ApplicationLanguageWidget* languageWidget() const;
    AppUpdateSettingsWidget* updateWidget() const;

signals:
    void requestSave();

private:
    QVBoxLayout* mMainLayout;
    QVBoxLayout* mExtraLayout;
    ApplicationLanguageWidget* mLanguageWidget;
    AppUpdateSettingsWidget* mUpdateWidget;
};
