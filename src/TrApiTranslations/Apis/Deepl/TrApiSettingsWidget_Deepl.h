#pragma once

#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "TrApiModuleSettingsWidget_Base.h"

class Ui_TrApiSettingsWidget_Deepl;

// The DeepL part of the preferences: the key type and the API key, shown masked. Edits go
// to a working copy; only saveGui() writes them into the record of the settings.
class TrApiSettingsWidget_Deepl : public TrApiModuleSettingsWidget_Base {
    Q_OBJECT

public:
    explicit TrApiSettingsWidget_Deepl(QWidget* parent = nullptr);
    ~TrApiSettingsWidget_Deepl() override;

    void initializeWidget(TrApiAppSettingsEntry* settings) override;
    void saveGui() override;

    // "<host>/pro#developer", the host being the build's setting.
    static QString developerPageUrl();

private:
    Ui_TrApiSettingsWidget_Deepl* ui;
    TrApiSettings_Deepl mWorkingCopy;
    TrApiSettings_Deepl* mRecord = nullptr;
    // The binder edits an int; the record keeps its own enumeration.
    int mTypeApi = TrApiSettings_Deepl::TYPE_KEY_FREE;
};
