#pragma once

#include "Serializable.h"

// The settings record of one module; each module derives its own.
class TrApiAppSettingsEntry : public Serializable {
public:
    TrApiAppSettingsEntry();

    void sync() override;
    virtual bool isValid() const = 0;

    QString keyPlugin() const { return mKeyPlugin; }
    void setKeyPlugin(const QString& key) { mKeyPlugin = key; }

private:
    QString mKeyPlugin;
};
