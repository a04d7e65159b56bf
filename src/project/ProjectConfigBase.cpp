/*
 * Supplies the defaults a project type inherits: translations pass unchanged, no file is accepted
 * and PO handling is off until a subclass overrides them.
 */
#include "ProjectConfigBase.h"

QString ProjectConfigBase::cleanResultTranslation(const QString& text) const
{
    return text;
}

bool ProjectConfigBase::isValidFileToTranslate(const QString&) const
{
    return false;
}

bool ProjectConfigBase::usePO_Files() const
{
    return false;
}

ProjectConfigBase::~ProjectConfigBase() = default;

QString ProjectConfigBase::defaultNameProject() const
{
    return tr("Unammed tr project");
}

bool ProjectConfigBase::isValidFilePO_OR_POT(const QString& path) const
{
    // The comparison is case-sensitive, so "a.PO" is refused.
    const QString suffix = suffixOf(path);
    return suffix == QLatin1String("pot") || suffix == QLatin1String("po");
}

QString ProjectConfigBase::suffixOf(const QString& path)
{
    // Cutting the folders first keeps a dot in a folder name from counting: "v1.2/readme" has no
    // suffix, while "a.b.po" gives "po".
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}
