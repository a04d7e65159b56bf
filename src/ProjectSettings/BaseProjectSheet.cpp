/*
 * Stores the shared project data for the sheets and gives them one way to show a failed check, in
 * the sheet list and on the page.
 */
#include "ProjectSettings/BaseProjectSheet.h"

#include "ColorUtils.h"
#include "DrawUtils.h"
#include "SettingsCategorized/SettingsSheetCheckInfos.h"
#include "TrValidation.h"
#include "widgets/WrappingLabel.h"

BaseProjectSheet::BaseProjectSheet(const QString& title, ProjectData* data)
    : BaseSettingsSheet(title)
    , mProjectData(data)
{
}

void BaseProjectSheet::showCheckError(SettingsSheetCheckInfos* infos, WrappingLabel* label,
    const QString& subTitle, const QString& error)
{
    infos->setCustomColorSubtitle(ColorUtils::NotificationError);
    infos->setSubTitle(subTitle);
    // Broken inside a path wider than the page rather than widening it.
    label->setTextWithPathBreaks(
        TrValidation::label_ErrorPleaseCheckSettings() + QStringLiteral(" :\n") + error);
    DrawUtils::setWidgetColorText(
        label, ColorUtils::bootstrapColorText(ColorUtils::NotificationError));
    // The input files sheet keeps its label hidden until a check fails, so it must be shown here.
    label->show();
}
