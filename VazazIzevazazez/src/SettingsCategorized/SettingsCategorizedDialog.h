#pragma once

#include "DialogGeometry/Dialog.h"

#include <QList>
#include <QMap>
#include <QString>

class BaseSettingsSheet;
class SettingsCategorizedWidget;

// A settings dialog: sheets listed on the left, the current sheet's page on the right, Ok
// and Cancel below. Ok only closes here; subclasses decide what it saves.
class SettingsCategorizedDialog : public Dialog {
    Q_OBJECT

public:
    explicit SettingsCategorizedDialog(QWidget* parent = nullptr);

    void insertSheet(BaseSettingsSheet* sheet, int index, const QString& shortcut = QString());
    void addSheet(BaseSettingsSheet* sheet, const QString& shortcut = QString());
    void setCurrentSheetShortcut(const QString& shortcut);
    void setCurrentSheet(BaseSettingsSheet* sheet);
    void refreshCheckSheet();

    // In the order of the insert calls, not the list order.
    QList<BaseSettingsSheet*> sheets() const;
    SettingsCategorizedWidget* categorizedWidget() const;

    int exec() override;
    QSize firstSize() const override;

protected:
    // Ok of the subclasses: every sheet is checked first and nothing is stored unless all
    // accept; then every sheet stores its values. At a refusal the sheet is shown with its
    // error text and false is returned.
    bool validAndSaveSheets();

    SettingsCategorizedWidget* mCategorizedWidget;
    QList<BaseSettingsSheet*> mSheets;
    QMap<QString, BaseSettingsSheet*> mShortcuts;

private:
    void showRefusal(BaseSettingsSheet* sheet, const QString& error);
};
