#pragma once

#include "Serializable.h"

// Simulation settings; nothing in the application uses them yet.
class SimulationSettingsDatas : public Serializable {
public:
    SimulationSettingsDatas();

    void sync() override;
    bool enabled() const { return mEnabled; }

private:
    bool mEnabled = true;
};
