#pragma once

#include <QString>
#include <QWidget>

class BaseSettingsSheet;
class QListWidget;
class QListWidgetItem;

// The sheet list of a settings dialog: one row per sheet with its title and sub-title.
class MenuSettingsPanelWidget : public QWidget {
    Q_OBJECT

public:
    // Item data of a sheet row.
    enum Role {
        RoleSheetId = Qt::UserRole + 1,
        RoleSubTitle = Qt::UserRole + 2,
        RoleHasCustomColor = Qt::UserRole + 3,
        RoleCustomColor = Qt::UserRole + 4,
    };

    explicit MenuSettingsPanelWidget(QWidget* parent = nullptr);

    void insertMenu(int index, BaseSettingsSheet* sheet);
    void addMenu(BaseSettingsSheet* sheet);
    void addMenu(const QString& text);
    void addSeparator();
    void addCategory(const QString& text);
    QListWidgetItem* itemById(const QString& id) const;
    void refreshSheetItem(QListWidgetItem* item, BaseSettingsSheet* sheet);
    void setCurrentSheet(BaseSettingsSheet* sheet);
    void initDisplaySettings();
    QListWidget* listWidget() const;

signals:
    void currentSheetChanged(const QString& id);

public slots:
    void onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);

private:
    QListWidget* mList;
};
