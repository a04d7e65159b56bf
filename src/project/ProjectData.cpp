/*
 * Ties the translation configuration and a version string to one stored document, and refreshes
 * the configuration's base folder on each sync and save.
 */
#include "ProjectData.h"

#include "CoreApplicationUtils.h"

#include <QFileInfo>

ProjectData::ProjectData()
    : Serializable(false)
    , mProjectVersion(CoreApplicationUtils::applicationVersion())
{
}

void ProjectData::sync()
{
    updateProjectFolder();
    syncMember(QStringLiteral("tr_config"), mTrConfig);
    syncMember(QStringLiteral("ProjectVersion"), mProjectVersion);
}

bool ProjectData::save(const QString& path, QString* error)
{
    const bool saved = Serializable::save(path, error);
    // The folder is taken again after the write, because saving under another path can move the
    // project.
    updateProjectFolder();
    return saved;
}

bool ProjectData::isValid() const
{
    // Any non-empty type key passes; whether it names a registered type is not checked here.
    return !mTrConfig.typeProject().isEmpty();
}

void ProjectData::updateProjectFolder()
{
    const QString file = getFilepath();
    if (!file.isEmpty()) {
        mTrConfig.setProjectFolder(QFileInfo(file).absolutePath());
    }
}
