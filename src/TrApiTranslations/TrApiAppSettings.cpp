/*
 * Keeps the settings records of the modules and finds them by key. A lookup scans the list and the
 * first match wins, whatever the case of the key. A missing record is made by the module
 * registered in the factory, so registration has to come before creation.
 */
#include "TrApiAppSettings.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "TrApiModule_Base.h"

TrApiAppSettings::TrApiAppSettings()
    : Serializable(false)
{
}

void TrApiAppSettings::sync()
{
    syncMember(QStringLiteral("entries"), mEntries);
}

const TrApiAppSettingsEntry* TrApiAppSettings::find(const QString& key) const
{
    for (const TrApiAppSettingsEntry* entry : mEntries.toList()) {
        if (entry->keyPlugin().compare(key, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return nullptr;
}

TrApiAppSettingsEntry* TrApiAppSettings::getDatasPlugin(const QString& key, bool createIfMissing)
{
    if (const TrApiAppSettingsEntry* found = find(key)) {
        return const_cast<TrApiAppSettingsEntry*>(found);
    }
    if (!createIfMissing) {
        return nullptr;
    }
    const TrApiModule_Base* module = FactoryModuleApiTranslate::getPlugin(key);
    if (!module) {
        return nullptr;
    }
    Serializable* record = module->newInstanceOfSerializable(TrApiModule_Base::WIDGET_SETTINGS);
    // A null or a record of another type gives null here; deleting null does nothing.
    auto* entry = dynamic_cast<TrApiAppSettingsEntry*>(record);
    if (!entry) {
        delete record;
        return nullptr;
    }
    // find() compares the record's own key, so later calls meet this record only if the module
    // filled that key in.
    mEntries.append(entry);
    return entry;
}

QString TrApiAppSettings::getXmlDatasPlugin(const QString& key) const
{
    const TrApiAppSettingsEntry* entry = find(key);
    return entry ? entry->toString() : QString();
}
