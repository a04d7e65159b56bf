#include "ProjectSettings/BaseProjectSheet.h"

BaseProjectSheet::BaseProjectSheet(const QString& title, ProjectData* data)
    : BaseSettingsSheet(title)
    , mProjectData(data)
{
}
