/*
 * Keeps the list of sheets and reports which one is current. Each sheet row carries the sheet's
 * identifier as item data, and that identifier is the only link between a row and its sheet:
 * lookups search for it and currentSheetChanged() sends it. Selecting from code and clicking both
 * go through the list's currentItemChanged signal, so the page follows in either case.
 */
#include "SettingsCategorized/MenuSettingsPanelWidget.h"

#include "SettingsCategorized/BaseSettingsSheet.h"
#include "SettingsCategorized/MenuPanelSettingsDelegate.h"
#include "SettingsCategorized/SettingsSheetCheckInfos.h"

#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

MenuSettingsPanelWidget::MenuSettingsPanelWidget(QWidget* parent)
    : QWidget(parent)
    , mList(new QListWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mList);
    mList->setAlternatingRowColors(true);
    mList->setItemDelegate(new MenuPanelSettingsDelegate(this));
    mList->setMouseTracking(true);
    mList->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(mList, &QListWidget::currentItemChanged, this,
        &MenuSettingsPanelWidget::onCurrentItemChanged);
}

void MenuSettingsPanelWidget::insertMenu(int index, BaseSettingsSheet* sheet)
{
    auto* item = new QListWidgetItem();
    refreshSheetItem(item, sheet);
    // The index is clamped, so a caller may pass a large number to append: 5000 in a list of 3
    // rows becomes 3.
    mList->insertItem(std::clamp(index, 0, mList->count()), item);
}

void MenuSettingsPanelWidget::addMenu(BaseSettingsSheet* sheet)
{
    insertMenu(mList->count(), sheet);
}

void MenuSettingsPanelWidget::addMenu(const QString& text)
{
    // This row has no identifier; making it current emits an empty id.
    mList->addItem(new QListWidgetItem(text));
}

void MenuSettingsPanelWidget::addSeparator()
{
    auto* item = new QListWidgetItem();
    item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    mList->addItem(item);
}

void MenuSettingsPanelWidget::addCategory(const QString& text)
{
    // A heading row: shown, but never selected.
    auto* item = new QListWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    mList->addItem(item);
}

QListWidgetItem* MenuSettingsPanelWidget::itemById(const QString& id) const
{
    for (int row = 0; row < mList->count(); ++row) {
        QListWidgetItem* item = mList->item(row);
        // Rows without an identifier read as an empty string here, so they never match a sheet's
        // generated id.
        if (item->data(RoleSheetId).toString() == id) {
            return item;
        }
    }
    return nullptr;
}

// Copies the sheet's present titles and check result into its row. It serves both new rows and
// refreshes, so every role is written each time.
void MenuSettingsPanelWidget::refreshSheetItem(QListWidgetItem* item, BaseSettingsSheet* sheet)
{
    if (!item || !sheet) {
        return;
    }
    QString shown = sheet->sheetSubTitle();
    SettingsSheetCheckInfos infos;
    // When the check returns false the text it may have set is ignored and the sheet's own
    // sub-title stays.
    if (sheet->checkInformationSettings(&infos)) {
        shown = infos.subTitle();
    }
    item->setText(sheet->sheetTitle());
    // The tooltip keeps the sheet's own sub-title even while the row shows the check's text.
    item->setToolTip(sheet->sheetTitle() + QLatin1Char('\n') + sheet->sheetSubTitle());
    item->setData(RoleSubTitle, shown);
    // Written whatever the check returned; untouched infos hold false and an invalid colour, which
    // clears a colour from an earlier refresh.
    item->setData(RoleHasCustomColor, infos.hasCustomColorSubTitle());
    item->setData(RoleCustomColor, infos.customColorSubtitle());
    item->setData(RoleSheetId, sheet->uUid());
}

void MenuSettingsPanelWidget::setCurrentSheet(BaseSettingsSheet* sheet)
{
    if (!sheet) {
        return;
    }
    if (QListWidgetItem* item = itemById(sheet->uUid())) {
        item->setSelected(true);
        // Changing the current item emits currentItemChanged, which in turn switches the page.
        mList->setCurrentItem(item);
    }
}

void MenuSettingsPanelWidget::initDisplaySettings()
{
    // Keeps a sheet chosen before the dialog opened; otherwise the first row becomes current.
    if (!mList->currentItem()) {
        mList->setCurrentRow(0);
    }
}

QListWidget* MenuSettingsPanelWidget::listWidget() const
{
    return mList;
}

void MenuSettingsPanelWidget::onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    // The list reports a null current item when it no longer has one, for example after being
    // emptied.
    if (!current) {
        return;
    }
    emit currentSheetChanged(current->data(RoleSheetId).toString());
}
