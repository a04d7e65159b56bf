/*
 * Registers the gettext website type under its key and accepts files ending in .po or .pot. The
 * registry takes over the object created here.
 */
#include "ProjectConfig_GenericWebsite.h"

#include "ProjectConfigFactory.h"

const QString ProjectConfig_GenericWebsite::KEY = QStringLiteral("web_generic_po");

namespace {
void registerType()
{
    ProjectConfigFactory::initPlugin(
        ProjectConfig_GenericWebsite::KEY, new ProjectConfig_GenericWebsite());
}
} // namespace
// Runs while the QCoreApplication is constructed and reads KEY, which must be initialised by then;
// that holds for an application created in main().
Q_COREAPP_STARTUP_FUNCTION(registerType)

QString ProjectConfig_GenericWebsite::key() const
{
    return KEY;
}

bool ProjectConfig_GenericWebsite::isValidFileToTranslate(const QString& path) const
{
    return isValidFilePO_OR_POT(path);
}

bool ProjectConfig_GenericWebsite::usePO_Files() const
{
    return true;
}

ProjectConfigInfos ProjectConfig_GenericWebsite::inf() const
{
    return ProjectConfigInfos(QStringLiteral(":/project_types/icon_website.png"),
        tr("Website and Web Application") + QStringLiteral(" (.po & .pot)"));
}

QStringList ProjectConfig_GenericWebsite::acceptedExtensionInputFiles() const
{
    // Written without dots; keep this list in step with the suffixes isValidFileToTranslate
    // accepts.
    return { QStringLiteral("pot"), QStringLiteral("po") };
}

QString ProjectConfig_GenericWebsite::defaultNameProject() const
{
    return tr("My Website project");
}
