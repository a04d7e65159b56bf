/*
 * Keeps the translation modules in a map under lower-case keys, owns them until the application
 * ends, and records whether the chosen service passed its last check. Modules enter through
 * initPlugin(); checkCurrentService() runs a module's language listing as a probe and stores the
 * outcome for the two getters at the end.
 */
#include "FactoryModuleApiTranslate.h"

#include "LogUtils.h"
#include "TrApiModule_Base.h"
#include "TrApiProcessorContext.h"

#include <QCoreApplication>

QMap<QString, TrApiModule_Base*> FactoryModuleApiTranslate::mSourcePlugins;
bool FactoryModuleApiTranslate::mTrServiceIsValid = false;
QString FactoryModuleApiTranslate::mTrServiceInitErrorString;

namespace {
void startRegistry()
{
    FactoryModuleApiTranslate::initAllPlugins();
    // Runs when the QCoreApplication is destroyed, so the modules are deleted before static
    // destruction.
    qAddPostRoutine(&FactoryModuleApiTranslate::cleanPlugins);
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(startRegistry)

bool FactoryModuleApiTranslate::initPlugin(const QString& key, TrApiModule_Base* module)
{
    const QString lowerKey = key.toLower();
    if (!module) {
        return false;
    }
    // The first module under a key stays. A false result leaves ownership of the refused module
    // with the caller.
    if (mSourcePlugins.contains(lowerKey)) {
        LOG_WARN_DEV << QStringLiteral("BasePluginExtSource key ") + lowerKey
                + QStringLiteral(" already exists !");
        return false;
    }
    module->mKey = lowerKey;
    mSourcePlugins.insert(lowerKey, module);
    return true;
}

TrApiModule_Base* FactoryModuleApiTranslate::getPlugin(const QString& key)
{
    return mSourcePlugins.value(key.toLower(), nullptr);
}

// The map is sorted, so the keys come in alphabetical order whatever the order of registration.
QStringList FactoryModuleApiTranslate::plugingKeys()
{
    QStringList keys;
    for (const TrApiModule_Base* module : qAsConst(mSourcePlugins)) {
        keys.append(module->key());
    }
    return keys;
}

QList<TrApiModule_Base*> FactoryModuleApiTranslate::plugings()
{
    return mSourcePlugins.values();
}

void FactoryModuleApiTranslate::cleanPlugins()
{
    qDeleteAll(mSourcePlugins);
    // Cleared so that later lookups give null instead of deleted modules.
    mSourcePlugins.clear();
}

void FactoryModuleApiTranslate::initAllPlugins() { }

bool FactoryModuleApiTranslate::autotranslationAvalableInApp()
{
    return true;
}

bool FactoryModuleApiTranslate::checkCurrentService(
    const QString& key, const TrApiAppSettingsEntry* settings)
{
    return checkCurrentService(key, settings, TrApiCancellation());
}

bool FactoryModuleApiTranslate::checkCurrentService(const QString& key,
    const TrApiAppSettingsEntry* settings, const TrApiCancellation& cancellation)
{
    // Reset first, so an earlier result does not outlast a new check.
    mTrServiceIsValid = false;
    mTrServiceInitErrorString.clear();
    const TrApiModule_Base* module = getPlugin(key);
    if (!module) {
        // A key with no module has nothing to probe and counts as valid.
        mTrServiceIsValid = true;
        return true;
    }
    TrApiProcessorContext context;
    context.mModeProcess = TrApiProcessor::MODE_TRANSLATE;
    context.mKeyPlugin = key;
    context.mSettings = settings;
    context.mCancellation = cancellation;
    module->listLanguages(&context);
    if (context.mOutputItem.errorOccured()) {
        mTrServiceInitErrorString = context.mOutputItem.errorString();
        return false;
    }
    mTrServiceIsValid = true;
    return true;
}

bool FactoryModuleApiTranslate::currentTrServiceIsValid()
{
    return mTrServiceIsValid;
}

QString FactoryModuleApiTranslate::getTrServiceInitErrorString()
{
    return mTrServiceInitErrorString;
}
