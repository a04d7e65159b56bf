#pragma once

#include "Serializable.h"

// A record without members; nothing in the application creates one.
class TrApiSettings : public Serializable {
public:
    TrApiSettings();

    void sync() override;
};
