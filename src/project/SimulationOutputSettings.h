#pragma once

#include "Serializable.h"

// A switched-off simulation of the output; nothing in the application uses it yet.
class SimulationOutputSettings : public Serializable {
public:
    SimulationOutputSettings();

    void sync() override;
    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

private:
    bool mEnabled = false;
};
