#pragma once

#include <QString>
#include <QWidget>

class BaseSettingsSheet;
class MenuSettingsPanelWidget;
class SettingsPanelWidget;
class QSplitter;

// The sheet list beside the page of the current sheet.
class SettingsCategorizedWidget : public QWidget {
    Q_OBJECT

public:
    explicit SettingsCategorizedWidget(QWidget* parent = nullptr);

    void insertSheet(BaseSettingsSheet* sheet, int index);
    void setCurrentSheet(BaseSettingsSheet* sheet);
    void prepareBeforeDisplaySettings();

    MenuSettingsPanelWidget* menu() const;
    SettingsPanelWidget* panel() const;

public slots:
    // Runs every sheet's check step again and refills its row.
    void refreshCheckSheet();
    void onSheetChange(const QString& id);

private:
    MenuSettingsPanelWidget* mMenu;
    SettingsPanelWidget* mPanel;
};
