/*
 * Serializes the module key, by which TrApiAppSettings finds the record.
 */
#include "TrApiAppSettingsEntry.h"

TrApiAppSettingsEntry::TrApiAppSettingsEntry()
    : Serializable(false)
{
}

void TrApiAppSettingsEntry::sync()
{
    syncMember(QStringLiteral("key_plugin"), mKeyPlugin);
}
