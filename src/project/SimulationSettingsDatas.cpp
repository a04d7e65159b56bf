/*
 * Stores one flag under the key "enabled", on by default.
 */
#include "SimulationSettingsDatas.h"

SimulationSettingsDatas::SimulationSettingsDatas()
    : Serializable(false)
{
}

void SimulationSettingsDatas::sync()
{
    syncMember(QStringLiteral("enabled"), mEnabled);
}
