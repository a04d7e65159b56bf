#pragma once

#include "Preferences/BaseAppSettingSheet.h"

namespace Ui {
class WorkspaceFolderAppSettingsSheet;
}

// The projects folder: the default one, or a folder of the user's. The choice is stored for
// the next start; the folder in use does not change here.
class WorkspaceFolderAppSettingsSheet : public BaseAppSettingSheet {
    Q_OBJECT

public:
    WorkspaceFolderAppSettingsSheet(const QString& title, UserApplicationSettings* settings);
    ~WorkspaceFolderAppSettingsSheet() override;

    // A custom folder must be writable.
    bool validate(SettingsSheetValidationStatus* status) override;
    bool validAndSave(SettingsSheetValidationStatus* status) override;

    QString workingFolder() const { return mWorkingFolder; }
    void setWorkingFolder(const QString& folder);

public slots:
    void updateLabel();
    void onChooseFolder();

private:
    Ui::WorkspaceFolderAppSettingsSheet* mUi;
    QString mWorkingFolder;
};
