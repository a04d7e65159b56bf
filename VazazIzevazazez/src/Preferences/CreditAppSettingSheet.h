/*
 * Declares a display page built on a generated form.
 */
#pragma once

#include "Preferences/BaseAppSettingSheet.h"

class Ui_CreditAppSettingSheet;

// The installation's "credits.html".
class CreditAppSettingSheet : public BaseAppSettingSheet {
    Q_OBJECT

public:
    CreditAppSettingSheet(const QString& title, UserApplicationSettings* settings);
    ~CreditAppSettingSheet() override;

    bool validAndSave(SettingsSheetValidationStatus* status) override;

private:
    // Owned by the sheet and deleted in the .cpp, where the forward-declared type is complete.
    Ui_CreditAppSettingSheet* mUi;
};
