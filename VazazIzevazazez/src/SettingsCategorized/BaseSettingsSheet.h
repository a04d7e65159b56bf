#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;
class SettingsSheetCheckInfos;
class SettingsSheetValidationStatus;

// One page of a settings dialog. Created without parent: the dialog's page stack adopts it.
class BaseSettingsSheet : public QWidget {
    Q_OBJECT

public:
    explicit BaseSettingsSheet(const QString& title);

    QString sheetTitle() const;
    void setSheetTitle(const QString& title);
    QString sheetSubTitle() const;
    void setSheetSubTitle(const QString& subTitle);
    QString uUid() const;

    void stylizeTitle(QLabel* label);
    void stylizeDescription(QLabel* label);

    // Checks the values and, when they are valid, stores them in the settings in memory;
    // false (with a text in status) refuses.
    virtual bool validAndSave(SettingsSheetValidationStatus* status);
    // True replaces the sub-title shown in the sheet list by the text of infos.
    virtual bool checkInformationSettings(SettingsSheetCheckInfos* infos);
    // Checks the values without storing anything. A dialog asks every sheet first, so a
    // sheet that can refuse overrides this and nothing is stored unless all accept.
    virtual bool validate(SettingsSheetValidationStatus* status);

signals:
    void modified();

private:
    QString mUuid;
    QString mSubTitle;
    QString mTitle;
    QFont mBaseFont;
};
