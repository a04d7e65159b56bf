/*
 * Registers the project type for .ts files and leaves PO handling at the base default, which is
 * off.
 */
#include "ProjectConfig_Qt.h"

#include "ProjectConfigFactory.h"

const QString ProjectConfig_Qt::KEY = QStringLiteral("qt_ts");

namespace {
void registerType()
{
    // The registry owns the new object and deletes it at exit.
    ProjectConfigFactory::initPlugin(ProjectConfig_Qt::KEY, new ProjectConfig_Qt());
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(registerType)

QString ProjectConfig_Qt::key() const
{
    return KEY;
}

bool ProjectConfig_Qt::isValidFileToTranslate(const QString& path) const
{
    // Case matters: "app_fr.ts" passes, "app_fr.TS" does not.
    return suffixOf(path) == QLatin1String("ts");
}

ProjectConfigInfos ProjectConfig_Qt::inf() const
{
    return ProjectConfigInfos(
        QStringLiteral(":/project_types/icon_qt.png"), QStringLiteral("Qt Application (.ts)"));
}

QStringList ProjectConfig_Qt::acceptedExtensionInputFiles() const
{
    return { QStringLiteral("ts") };
}

QString ProjectConfig_Qt::defaultNameProject() const
{
    return tr("My Qt project");
}
