/*
 * Carries a replacement text and an optional colour from a sheet's check to its row.
 */
#include "SettingsCategorized/SettingsSheetCheckInfos.h"

QString SettingsSheetCheckInfos::subTitle() const
{
    return mSubTitle;
}

void SettingsSheetCheckInfos::setSubTitle(const QString& text)
{
    mSubTitle = text;
}

void SettingsSheetCheckInfos::setCustomColorSubtitle(ColorUtils::NotificationType type)
{
    // Nothing resets this flag, so a new object is used for each check.
    mHasCustomColor = true;
    mColor = ColorUtils::bootstrapColorText(type);
}

bool SettingsSheetCheckInfos::hasCustomColorSubTitle() const
{
    return mHasCustomColor;
}

QColor SettingsSheetCheckInfos::customColorSubtitle() const
{
    return mColor;
}
