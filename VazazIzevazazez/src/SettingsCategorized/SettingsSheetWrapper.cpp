/*
 * Lets the sheet follow the page's width instead of its size hint.
 */
#include "SettingsCategorized/SettingsSheetWrapper.h"

SettingsSheetWrapper::SettingsSheetWrapper(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
}
