#include "ProjectSettings/BaseProjectSheet.h"

#include "ColorUtils.h"
#include "DrawUtils.h"
#include "SettingsCategorized/SettingsSheetCheckInfos.h"
#include "TrValidation.h"

#include <QLabel>

BaseProjectSheet::BaseProjectSheet(const QString& title, ProjectData* data)
    : BaseSettingsSheet(title)
    , mProjectData(data)
{
}

void BaseProjectSheet::showCheckError(
    SettingsSheetCheckInfos* infos, QLabel* label, const QString& subTitle, const QString& error)
{
    infos->setCustomColorSubtitle(ColorUtils::NotificationError);
    infos->setSubTitle(subTitle);
    label->setText(TrValidation::label_ErrorPleaseCheckSettings() + QStringLiteral(" :\n") + error);
    DrawUtils::setWidgetColorText(
        label, ColorUtils::bootstrapColorText(ColorUtils::NotificationError));
    label->show();
}
