/*
 * Turns one source file into at most one record for each output language. The output mode picks
 * the folder, the custom pattern supplies the file name, and the project config resolves paths and
 * fills in the language. The source path stays as entered until a config resolves it, so the
 * labels need no config.
 */
#include "InputFileEntryData.h"

#include "ProjectConfigBase.h"
#include "TrConfigProject.h"

#include <QFileInfo>

POLY_USE_RECORD_DEFINE(InputFileEntryData);

InputFileEntryData::InputFileEntryData() = default;

void InputFileEntryData::sync()
{
    syncMember(QStringLiteral("SourceInputFile"), mSourceInputFile);
    syncMember(QStringLiteral("CustomPatternOutputFile"), mCustomPatternOutputFile);
    syncMember(QStringLiteral("TypeOutput"), mTypeOutput);
    syncMember(QStringLiteral("mCustomFolder"), mCustomFolder);
}

QString InputFileEntryData::unicityPropertyHash() const
{
    return mSourceInputFile;
}

bool InputFileEntryData::isValid() const
{
    return !mSourceInputFile.isEmpty();
}

QString InputFileEntryData::key() const
{
    return getUID();
}

QString InputFileEntryData::friendlySourceLabel() const
{
    return QFileInfo(mSourceInputFile).fileName();
}

QString InputFileEntryData::friendlyTargetLabel(const TrConfigProject*) const
{
    return mCustomPatternOutputFile;
}

QString InputFileEntryData::customFolder() const
{
    // An empty folder stays empty; adding the slash anyway would turn it into the root folder "/".
    return mCustomFolder.isEmpty() ? mCustomFolder : mCustomFolder + QLatin1Char('/');
}

QString InputFileEntryData::outputCurrentFolderPattern(const TrConfigProject* config) const
{
    // Stays empty for OUTPUT_NONE, and for the global mode without a config.
    QString folder;
    if (mTypeOutput == OUTPUT_SAME_FOLDER) {
        // Without a config the path is taken as stored, and QFileInfo resolves a relative one
        // against the working directory.
        const QString source = config ? config->absolutePath(mSourceInputFile) : mSourceInputFile;
        folder = QFileInfo(source).absolutePath();
    } else if (mTypeOutput == OUTPUT_CUSTOM_GLOBAL_FOLDER && config) {
        folder = config->inputFilesData().customOutputPath();
    }
    return withSlash(folder);
}

QList<FileTranslationInf> InputFileEntryData::filesToGenerate(
    const TrConfigProject* config, QStringList* problems, QStringList* sources) const
{
    // Filled before the checks below, so the caller gets the source list even when no record
    // results.
    if (sources) {
        *sources = filesToTranslate(config);
    }
    QList<FileTranslationInf> records;
    if (!config || !acceptProjectType(config, problems)) {
        return records;
    }
    const QString folder = config->absolutePath(outputCurrentFolderPattern(config));
    if (folder.isEmpty()) {
        return records;
    }
    for (const LangOutputEntryData& lang : filterLangsEntries(*config)) {
        // Beside the source, the reference language's target could be the source file itself, so
        // that language is skipped. With reference "en" an entry "EN" is passed over too, as
        // matching ignores case.
        if (mTypeOutput == OUTPUT_SAME_FOLDER && lang.matchIso(config->langIsoCodeReference())) {
            continue;
        }
        if (!acceptLangCode(lang, problems)) {
            continue;
        }
        FileTranslationInf record;
        record.setSourceLang(config->langRefItem());
        record.setTargetLang(lang);
        record.setSourceFile(config->absolutePath(mSourceInputFile));
        // The language is filled in after folder and name are joined, so the folder part may carry
        // the pattern as well.
        record.setTargetFile(config->fixOutputExtension(
            config->replaceLangPattern(folder + mCustomPatternOutputFile, lang)));
        appendTarget(records, record, problems);
    }
    return records;
}

QStringList InputFileEntryData::filesToTranslate(const TrConfigProject* config) const
{
    const ProjectConfigBase* type = config ? config->projectType() : nullptr;
    if (type && type->isValidFileToTranslate(mSourceInputFile)) {
        return { mSourceInputFile };
    }
    return {};
}
