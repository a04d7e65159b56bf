/*
 * Registers the Sphinx type, which takes .po and .pot files and also repairs translated text:
 * cleanResultTranslation removes a blank left inside a doc role.
 */
#include "ProjectConfig_SphinxDoc.h"

#include "ProjectConfigFactory.h"

const QString ProjectConfig_SphinxDoc::KEY = QStringLiteral("sphinx_po");

namespace {
void registerType()
{
    ProjectConfigFactory::initPlugin(ProjectConfig_SphinxDoc::KEY, new ProjectConfig_SphinxDoc());
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(registerType)

QString ProjectConfig_SphinxDoc::key() const
{
    return KEY;
}

QString ProjectConfig_SphinxDoc::cleanResultTranslation(const QString& text) const
{
    // The protected role comes back from the service with a blank where its tag was.
    QString cleaned = text;
    // Just the one blank after the backtick goes: ":doc:` intro`" becomes ":doc:`intro`". Text
    // without that sequence is returned unchanged.
    cleaned.replace(QStringLiteral(":doc:` "), QStringLiteral(":doc:`"));
    return cleaned;
}

bool ProjectConfig_SphinxDoc::isValidFileToTranslate(const QString& path) const
{
    return isValidFilePO_OR_POT(path);
}

bool ProjectConfig_SphinxDoc::usePO_Files() const
{
    return true;
}

ProjectConfigInfos ProjectConfig_SphinxDoc::inf() const
{
    return ProjectConfigInfos(QStringLiteral(":/project_types/icon_sphinx_doc.png"),
        QStringLiteral("Sphinx doc (.po & .pot)"));
}

QStringList ProjectConfig_SphinxDoc::acceptedExtensionInputFiles() const
{
    // These are the two suffixes isValidFilePO_OR_POT tests for, so both must change together.
    return { QStringLiteral("pot"), QStringLiteral("po") };
}

QString ProjectConfig_SphinxDoc::defaultNameProject() const
{
    return tr("My Sphinx project");
}
