#pragma once

#include <QMap>
#include <QStackedWidget>
#include <QString>

class BaseSettingsSheet;

// The page stack of a settings dialog, one scroll area per sheet, keyed by sheet identifier.
class SettingsPanelWidget : public QStackedWidget {
    Q_OBJECT

public:
    explicit SettingsPanelWidget(QWidget* parent = nullptr);

    void addSheet(BaseSettingsSheet* sheet);
    void changeSheet(const QString& id);
    QMap<QString, BaseSettingsSheet*> mapSheets() const;

signals:
    void sheetModified();

private:
    QMap<QString, BaseSettingsSheet*> mSheets;
    QMap<QString, QWidget*> mPages;
};
