#pragma once

#include "SettingsCategorized/BaseSettingsSheet.h"

class ProjectData;
class WrappingLabel;

// Base of the project settings sheets: each edits the dialog's working copy of the project
// document, which it does not own.
class BaseProjectSheet : public BaseSettingsSheet {
    Q_OBJECT

public:
    BaseProjectSheet(const QString& title, ProjectData* data);

protected:
    // A failed check: the sheet list shows subTitle in the error colour, and label shows
    // "Error settings please check !" followed by the error, which may hold long paths.
    static void showCheckError(SettingsSheetCheckInfos* infos, WrappingLabel* label,
        const QString& subTitle, const QString& error);

    ProjectData* mProjectData;
};
