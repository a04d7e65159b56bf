#pragma once

#include "SmartList.h"
#include "TrApiAppSettingsEntry.h"

// The settings records of every module, kept in the application settings.
class TrApiAppSettings : public Serializable {
public:
    TrApiAppSettings();

    void sync() override;

    // The record of the module; with createIfMissing, a new one from the registered module
    // is appended when there is none. Null otherwise.
    TrApiAppSettingsEntry* getDatasPlugin(const QString& key, bool createIfMissing);
    QString getXmlDatasPlugin(const QString& key) const;
    QList<TrApiAppSettingsEntry*> entries() const { return mEntries.toList(); }

private:
    const TrApiAppSettingsEntry* find(const QString& key) const;

    SmartList<TrApiAppSettingsEntry*> mEntries;
};
