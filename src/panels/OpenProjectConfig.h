#pragma once

#include "Project.h"
#include "ProjectData.h"
#include "ProjectProxyGlobal.h"
#include "TrConfigProject.h"

// The translation configuration of the open project, or null when none is open.
inline TrConfigProject* openProjectConfig()
{
    Project* project = ProjectProxyGlobal::project();
    return project ? &project->projectData()->trConfig() : nullptr;
}
