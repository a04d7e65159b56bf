/*
 * Holds a project's languages, input entries and type key, and derives from them the active
 * languages, the output path for a language and the stored form of a path. Three members are
 * synced; the project folder is not, so the owner has to set it whenever the file's place is known
 * or changes. While it is empty, absolutePath() and relativePath() return their input unchanged.
 */
#include "TrConfigProject.h"

#include "Apis/Deepl/TrApi_Deepl.h"
#include "ProjectConfigBase.h"
#include "ProjectConfigFactory.h"
#include "TrInputFileInfos.h"

#include <QDir>

TrConfigProject::TrConfigProject()
    : Serializable(false)
{
}

void TrConfigProject::sync()
{
    syncMember(QStringLiteral("lang_refs"), mLangRefs);
    syncMember(QStringLiteral("input_files"), mInputFiles);
    syncMember(QStringLiteral("TypeProject"), mTypeProject);
}

QString TrConfigProject::langIsoCodeReference() const
{
    return mLangRefs.refLang().langIsoCode();
}

QString TrConfigProject::patternFileLangReference() const
{
    return mLangRefs.refLang().langPatternFile();
}

const ProjectConfigBase* TrConfigProject::projectType(QString* error) const
{
    return ProjectConfigFactory::getProjectType(mTypeProject, error);
}

QString TrConfigProject::pluginApiKey() const
{
    return TrApi_Deepl::KEY_PLUGIN;
}

QList<LangOutputEntryData> TrConfigProject::validLangEntries() const
{
    QList<LangOutputEntryData> result;
    for (const LangOutputEntryData& entry : mLangRefs.entries()) {
        // Disabled entries are left out here, while allLangRefEntries() returns them too; the
        // order is kept.
        if (entry.enabled()) {
            result.append(entry);
        }
    }
    return result;
}

QList<LangOutputEntryData> TrConfigProject::langTargetEntries() const
{
    return validLangEntries();
}

QList<LangOutputEntryData> TrConfigProject::allLangRefEntries() const
{
    return mLangRefs.entries();
}

LangOutputEntryData TrConfigProject::langItemFromIsoCode(const QString& code) const
{
    return mLangRefs.item(code);
}

QString TrConfigProject::replaceLangPattern(
    const QString& text, const LangOutputEntryData& lang) const
{
    QString result = text;
    const QString code = lang.langPatternFile();
    // An empty code leaves the pattern in place instead of cutting it out. With the code "fr",
    // "doc_{{lang}}.po" becomes "doc_fr.po".
    if (!code.isEmpty()) {
        result.replace(TrInputFileInfos::PATTERN_LANG, code);
    }
    return result;
}

QString TrConfigProject::replaceLangPattern(const QString& text, const QString& isoCode) const
{
    if (mLangRefs.indexOf(isoCode) < 0) {
        return text;
    }
    return replaceLangPattern(text, langItemFromIsoCode(isoCode));
}

QString TrConfigProject::fixOutputExtension(const QString& path) const
{
    const ProjectConfigBase* type = projectType();
    if (!type || !type->usePO_Files()) {
        return path;
    }
    // Only the last part of the path is searched for a dot, so a dot in a folder name does not
    // count. "docs/index.pot" gives "docs/index.po", and a bare "index.pot" gives "./index.po".
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || name.mid(dot + 1) != QLatin1String("pot")) {
        return path;
    }
    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash);
    return folder + QLatin1Char('/') + name.left(dot) + QStringLiteral(".po");
}

QString TrConfigProject::absolutePath(const QString& path) const
{
    if (path.isEmpty() || mProjectFolder.isEmpty() || QDir::isAbsolutePath(path)) {
        return path;
    }
    // The parts are joined as text, without cleaning: "/home/p" and "../out" give
    // "/home/p/../out".
    QString folder = mProjectFolder;
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return folder + path;
}

QString TrConfigProject::relativePath(const QString& path) const
{
    if (mProjectFolder.isEmpty() || !QDir::isAbsolutePath(path)) {
        return path;
    }
    // The closing slash keeps out neighbours that share a prefix: with the folder "/home/p", the
    // path "/home/p2/a.txt" does not start with "/home/p/".
    const QString folder = QDir::cleanPath(mProjectFolder) + QLatin1Char('/');
    const QString clean = QDir::cleanPath(path);
    // The folder itself is not inside it and stays absolute (an empty source names nothing).
    if (!clean.startsWith(folder)) {
        return path;
    }
    QString relative = clean.mid(folder.length());
    // cleanPath() has dropped a closing slash, so it is put back: "/home/p/src/" becomes "src/".
    if (path.endsWith(QLatin1Char('/'))) {
        relative += QLatin1Char('/');
    }
    return relative;
}
