#pragma once

#include "ColorUtils.h"

#include <QColor>
#include <QString>

// What a sheet's check step gives to replace its sub-title in the sheet list.
class SettingsSheetCheckInfos {
public:
    QString subTitle() const;
    void setSubTitle(const QString& text);
    void setCustomColorSubtitle(ColorUtils::NotificationType type);
    bool hasCustomColorSubTitle() const;
    QColor customColorSubtitle() const;

private:
    QString mSubTitle;
    bool mHasCustomColor = false;
    QColor mColor;
};
