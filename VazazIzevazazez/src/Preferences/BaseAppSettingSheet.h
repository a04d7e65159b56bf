#pragma once

#include "SettingsCategorized/BaseSettingsSheet.h"

class UserApplicationSettings;

// Base of the preferences sheets. They reach the settings through
// UserApplicationSettings::settings(); the pointer given here is not kept.
class BaseAppSettingSheet : public BaseSettingsSheet {
    Q_OBJECT

public:
    BaseAppSettingSheet(const QString& title, UserApplicationSettings* settings);
};
