/*
 * Holds the refusal text; left empty, no message box appears.
 */
#include "SettingsCategorized/SettingsSheetValidationStatus.h"

void SettingsSheetValidationStatus::setErrorString(const QString& text)
{
    mErrorString = text;
}

QString SettingsSheetValidationStatus::errorString() const
{
    return mErrorString;
}
