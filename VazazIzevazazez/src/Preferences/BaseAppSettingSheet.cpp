/*
 * Passes only the title on; the settings pointer goes unused.
 */
#include "Preferences/BaseAppSettingSheet.h"

BaseAppSettingSheet::BaseAppSettingSheet(const QString& title, UserApplicationSettings*)
    : BaseSettingsSheet(title)
{
}
