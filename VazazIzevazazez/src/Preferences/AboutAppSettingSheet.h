#pragma once

#include "Preferences/BaseAppSettingSheet.h"

class Ui_AboutAppSettingSheet;

// The application's icon, version, build and the path of its settings file.
class AboutAppSettingSheet : public BaseAppSettingSheet {
    Q_OBJECT

public:
    AboutAppSettingSheet(const QString& title, UserApplicationSettings* settings);
    ~AboutAppSettingSheet() override;

    bool validAndSave(SettingsSheetValidationStatus* status) override;

private:
    Ui_AboutAppSettingSheet* mUi;
};
