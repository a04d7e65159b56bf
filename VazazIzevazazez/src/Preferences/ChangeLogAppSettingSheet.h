/*
 * Declares a display page built on a generated form.
 */
#pragma once

#include "Preferences/BaseAppSettingSheet.h"

class Ui_ChangeLogAppSettingSheet;

// The change log of the running version.
class ChangeLogAppSettingSheet : public BaseAppSettingSheet {
    Q_OBJECT

public:
    ChangeLogAppSettingSheet(const QString& title, UserApplicationSettings* settings);
    ~ChangeLogAppSettingSheet() override;

    bool validAndSave(SettingsSheetValidationStatus* status) override;

private:
    // Owned by the sheet and deleted in the .cpp, where the forward-declared type is complete.
    Ui_ChangeLogAppSettingSheet* mUi;
};
