#pragma once

#include "SettingsCategorized/BaseSettingsSheet.h"

class ProjectData;

// Base of the project settings sheets: each edits the dialog's working copy of the project
// document, which it does not own.
class BaseProjectSheet : public BaseSettingsSheet {
    Q_OBJECT

public:
    BaseProjectSheet(const QString& title, ProjectData* data);

protected:
    ProjectData* mProjectData;
};
