/*
 * Maps type keys to project type objects that the registry owns. Types register from start-up
 * functions while the QCoreApplication is constructed, lookups hand out borrowed pointers, and a
 * post routine deletes the objects when the application is destroyed. A borrowed pointer must not
 * be used after that, nor after another object is registered under its key.
 */
#include "ProjectConfigFactory.h"

#include "ProjectConfigBase.h"

#include <QCoreApplication>

QMap<QString, const ProjectConfigBase*> ProjectConfigFactory::mProjectConfigs;

namespace {
void registerCleanUp()
{
    qAddPostRoutine(&ProjectConfigFactory::clean);
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(registerCleanUp)

void ProjectConfigFactory::initPlugin(const QString& key, const ProjectConfigBase* config)
{
    const ProjectConfigBase* previous = mProjectConfigs.value(key, nullptr);
    // Registering the same object again must stop here, or the delete below would free the object
    // still stored.
    if (previous == config) {
        return;
    }
    mProjectConfigs.insert(key, config);
    delete previous;
}

const ProjectConfigBase* ProjectConfigFactory::getProjectType(const QString& key)
{
    return mProjectConfigs.value(key, nullptr);
}

const ProjectConfigBase* ProjectConfigFactory::getProjectType(const QString& key, QString* error)
{
    const ProjectConfigBase* config = getProjectType(key);
    if (!config && error) {
        *error = unknownTypeError(key);
    }
    return config;
}

QList<const ProjectConfigBase*> ProjectConfigFactory::configs()
{
    return mProjectConfigs.values();
}

QStringList ProjectConfigFactory::keys()
{
    return mProjectConfigs.keys();
}

void ProjectConfigFactory::clean()
{
    qDeleteAll(mProjectConfigs);
    // Drops the freed pointers, so a later lookup returns null.
    mProjectConfigs.clear();
}

QString ProjectConfigFactory::unknownTypeError(const QString& key)
{
    return QCoreApplication::translate("ProjectConfigFactory", "Unknown project type '%1' !")
        .arg(key);
}
