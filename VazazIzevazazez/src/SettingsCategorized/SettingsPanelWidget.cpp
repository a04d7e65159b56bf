/*
 * Wraps each sheet in its own scroll area and switches between them by identifier. Two maps share
 * that key: one gives the sheet for checks, the other the page to show.
 */
#include "SettingsCategorized/SettingsPanelWidget.h"

#include "SettingsCategorized/BaseSettingsSheet.h"
#include "SettingsCategorized/SettingsSheetWrapper.h"

SettingsPanelWidget::SettingsPanelWidget(QWidget* parent)
    : QStackedWidget(parent)
{
}

void SettingsPanelWidget::addSheet(BaseSettingsSheet* sheet)
{
    if (!sheet) {
        return;
    }
    auto* wrapper = new SettingsSheetWrapper(this);
    connect(sheet, &BaseSettingsSheet::modified, this, &SettingsPanelWidget::sheetModified);
    // The scroll area takes ownership of the sheet, which is thus destroyed with the stack.
    wrapper->setWidget(sheet);
    addWidget(wrapper);
    mSheets.insert(sheet->uUid(), sheet);
    mPages.insert(sheet->uUid(), wrapper);
}

void SettingsPanelWidget::changeSheet(const QString& id)
{
    // An id without a page, such as a heading row's empty one, leaves the current page showing.
    if (QWidget* page = mPages.value(id)) {
        setCurrentWidget(page);
    }
}

QMap<QString, BaseSettingsSheet*> SettingsPanelWidget::mapSheets() const
{
    return mSheets;
}
