#pragma once

#include "Preferences/BaseAppSettingSheet.h"

class TrApiModuleSettingsWidget_Base;

namespace Ui {
class AutoTranslationSettingsSheet;
}

// The reference language proposed for new projects and the service module's own settings.
// Both are edited as working copies that only saving writes back.
class AutoTranslationSettingsSheet : public BaseAppSettingSheet {
    Q_OBJECT

public:
    AutoTranslationSettingsSheet(const QString& title, UserApplicationSettings* settings);
    ~AutoTranslationSettingsSheet() override;

    QString defaultPlugin() const;
    bool validAndSave(SettingsSheetValidationStatus* status) override;
    bool checkInformationSettings(SettingsSheetCheckInfos* infos) override;
    void updateGui();

    TrApiModuleSettingsWidget_Base* moduleWidget() const { return mModuleWidget; }

public slots:
    void onChooseDefaultRefLang();

private:
    Ui::AutoTranslationSettingsSheet* mUi;
    QString mDefaultRefLang;
    TrApiModuleSettingsWidget_Base* mModuleWidget = nullptr;
};
