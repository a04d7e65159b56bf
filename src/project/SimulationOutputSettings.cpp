/*
 * Stores one flag under the key "enabled", off by default.
 */
#include "SimulationOutputSettings.h"

SimulationOutputSettings::SimulationOutputSettings()
    : Serializable(false)
{
}

void SimulationOutputSettings::sync()
{
    syncMember(QStringLiteral("enabled"), mEnabled);
}
