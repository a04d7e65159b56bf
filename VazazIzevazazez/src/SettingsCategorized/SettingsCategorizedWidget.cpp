/*
 * Joins the sheet list to the page stack, which know nothing of each other. A row change travels
 * from the menu as an identifier and selects the page with that identifier; a sheet's modified()
 * signal travels back from the panel and refreshes the rows.
 */
#include "SettingsCategorized/SettingsCategorizedWidget.h"

#include "SettingsCategorized/BaseSettingsSheet.h"
#include "SettingsCategorized/MenuSettingsPanelWidget.h"
#include "SettingsCategorized/SettingsPanelWidget.h"

#include <QListWidgetItem>
#include <QSplitter>
#include <QVBoxLayout>

SettingsCategorizedWidget::SettingsCategorizedWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter);
    mMenu = new MenuSettingsPanelWidget(splitter);
    mPanel = new SettingsPanelWidget(splitter);
    // The order of these two calls puts the list on the left and the pages on the right.
    splitter->addWidget(mMenu);
    splitter->addWidget(mPanel);
    connect(mMenu, &MenuSettingsPanelWidget::currentSheetChanged, this,
        &SettingsCategorizedWidget::onSheetChange);
    connect(mPanel, &SettingsPanelWidget::sheetModified, this,
        &SettingsCategorizedWidget::refreshCheckSheet);
}

// Adds the row and the page under the same identifier. The sheet must not be null: the menu would
// still add a blank row while the panel adds no page.
void SettingsCategorizedWidget::insertSheet(BaseSettingsSheet* sheet, int index)
{
    mMenu->insertMenu(index, sheet);
    mPanel->addSheet(sheet);
}

void SettingsCategorizedWidget::setCurrentSheet(BaseSettingsSheet* sheet)
{
    if (sheet) {
        mMenu->setCurrentSheet(sheet);
    }
}

void SettingsCategorizedWidget::prepareBeforeDisplaySettings()
{
    mMenu->initDisplaySettings();
}

MenuSettingsPanelWidget* SettingsCategorizedWidget::menu() const
{
    return mMenu;
}

SettingsPanelWidget* SettingsCategorizedWidget::panel() const
{
    return mPanel;
}

void SettingsCategorizedWidget::refreshCheckSheet()
{
    const QMap<QString, BaseSettingsSheet*> sheets = mPanel->mapSheets();
    // Goes in identifier order, not row order, which is harmless because each row is found by its
    // id. A sheet must not emit modified() from its check step, since that would start this
    // refresh again from inside itself.
    for (auto it = sheets.cbegin(); it != sheets.cend(); ++it) {
        if (QListWidgetItem* item = mMenu->itemById(it.key())) {
            mMenu->refreshSheetItem(item, it.value());
        }
    }
}

void SettingsCategorizedWidget::onSheetChange(const QString& id)
{
    mPanel->changeSheet(id);
}
