#pragma once

#include "SettingsCategorized/BaseSettingsSheet.h"
#include "SettingsCategorized/SettingsCategorizedDialog.h"
#include "SettingsCategorized/SettingsCategorizedWidget.h"
#include "SettingsCategorized/SettingsPanelWidget.h"

#include <QScrollArea>

// The sheet whose page a settings dialog shows; null when none.
inline BaseSettingsSheet* shownSheet(SettingsCategorizedDialog& dialog)
{
    auto* page = qobject_cast<QScrollArea*>(dialog.categorizedWidget()->panel()->currentWidget());
    return page ? qobject_cast<BaseSettingsSheet*>(page->widget()) : nullptr;
}
