/*
 * Expands a source folder into records: the files below it that the project type accepts are
 * paired with the output languages and placed under the output folder. What the project itself
 * generates is filtered out first, both whole output folders and single targets of other entries.
 * filesToGenerate builds on filesToTranslate, which in turn asks the non-folder entries for their
 * targets, so the calls run one way only.
 */
#include "InputFolderEntryData.h"

#include "FileUtils.h"
#include "ProjectConfigBase.h"
#include "TrConfigProject.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

POLY_USE_RECORD_DEFINE(InputFolderEntryData);

InputFolderEntryData::InputFolderEntryData() = default;

void InputFolderEntryData::sync()
{
    syncMember(QStringLiteral("source_folder"), mSourceFolder);
    syncMember(QStringLiteral("TypeOutput"), mTypeOutput);
    syncMember(QStringLiteral("output_folder"), mOutputFolder);
}

QString InputFolderEntryData::unicityPropertyHash() const
{
    return mSourceFolder;
}

bool InputFolderEntryData::isValid() const
{
    return !mSourceFolder.isEmpty();
}

QString InputFolderEntryData::key() const
{
    return getUID();
}

QString InputFolderEntryData::friendlySourceLabel() const
{
    return sourceFolder();
}

QString InputFolderEntryData::friendlyTargetLabel(const TrConfigProject* config) const
{
    return outPutFolder(config);
}

QString InputFolderEntryData::sourceFolder() const
{
    return withSlash(mSourceFolder);
}

QString InputFolderEntryData::outPutFolder(const TrConfigProject* config) const
{
    QString folder = mOutputFolder;
    // In global mode the entry's own folder is ignored but stays stored, so switching the mode
    // back restores it.
    if (mTypeOutput == OUTPUT_CUSTOM_GLOBAL_FOLDER) {
        folder = config ? config->inputFilesData().customOutputPath() : QString();
    }
    return withSlash(folder);
}

QStringList InputFolderEntryData::filesToTranslate(const TrConfigProject* config) const
{
    const ProjectConfigBase* type = config ? config->projectType() : nullptr;
    if (!type) {
        return {};
    }
    const QString folder = withSlash(config->absolutePath(sourceFolder()));
    QStringList listed;
    FileUtils::listFilesInFileSystem(folder, listed, true, QString());
    const QStringList outputs = outputFoldersInside(*config, folder);
    const QSet<QString> targets = fileTargets(*config);
    QStringList accepted;
    for (const QString& relative : qAsConst(listed)) {
        // Cleaned so that it can be compared as text with the targets and output folders, which
        // are cleaned as well.
        const QString file = QDir::cleanPath(folder + relative);
        // A run's own targets are no sources, or each run would translate them again.
        const bool isTarget = targets.contains(file)
            || std::any_of(outputs.cbegin(), outputs.cend(),
                [&file](const QString& output) { return file.startsWith(output); });
        if (!isTarget && type->isValidFileToTranslate(folder + relative)) {
            accepted.append(relative);
        }
    }
    return accepted;
}

QStringList InputFolderEntryData::outputFoldersInside(
    const TrConfigProject& config, const QString& folder)
{
    // The trailing slash makes the prefix test below respect whole folder names: with "/p/src/",
    // the output "/p/src/fr/" matches but "/p/src2/fr/" does not.
    const QString inside = withSlash(QDir::cleanPath(folder));
    QStringList outputs;
    for (const InputAbstractEntryData* entry : config.inputFilesData().entries()) {
        const auto* folderEntry = dynamic_cast<const InputFolderEntryData*>(entry);
        const QString pattern
            = folderEntry ? config.absolutePath(folderEntry->outPutFolder(&config)) : QString();
        if (pattern.isEmpty()) {
            continue;
        }
        // Disabled languages count too, so files produced before a language was switched off are
        // still not taken as sources.
        for (const LangOutputEntryData& lang : config.langRefSettings().entries()) {
            const QString output
                = withSlash(QDir::cleanPath(config.replaceLangPattern(pattern, lang)));
            // An output equal to the folder itself is left out, since it would exclude each file
            // in it. Two entries sharing one output add it once.
            if (output != inside && output.startsWith(inside) && !outputs.contains(output)) {
                outputs.append(output);
            }
        }
    }
    return outputs;
}

QSet<QString> InputFolderEntryData::fileTargets(const TrConfigProject& config)
{
    QSet<QString> targets;
    for (const InputAbstractEntryData* entry : config.inputFilesData().entries()) {
        // Asking a folder entry would lead back through filesToTranslate into this method without
        // end.
        if (dynamic_cast<const InputFolderEntryData*>(entry)) {
            continue;
        }
        // No problem list is passed, so collecting targets reports nothing to the caller.
        for (const FileTranslationInf& record : entry->filesToGenerate(&config)) {
            targets.insert(QDir::cleanPath(record.targetFile()));
        }
    }
    return targets;
}

QList<FileTranslationInf> InputFolderEntryData::filesToGenerate(
    const TrConfigProject* config, QStringList* problems, QStringList* sources) const
{
    QList<FileTranslationInf> records;
    if (sources) {
        // A list reused by the caller would otherwise keep its old content when the checks below
        // return early.
        sources->clear();
    }
    if (!config || !acceptProjectType(config, problems)) {
        return records;
    }
    const QStringList relatives = filesToTranslate(config);
    if (sources) {
        *sources = relatives;
    }
    // With nothing to translate the method ends before it looks at the output folder, so an unset
    // output is not reported as a problem.
    if (relatives.isEmpty()) {
        return records;
    }
    const QString outputPattern = config->absolutePath(outPutFolder(config));
    if (outputPattern.isEmpty()) {
        // Targets would land relative to wherever the program runs.
        if (problems) {
            problems->append(QCoreApplication::translate(
                "InputFolderEntryData", "Please check the output folder (empty) of %1")
                                 .arg(sourceFolder()));
        }
        return records;
    }
    const QString sourceRoot = withSlash(config->absolutePath(sourceFolder()));
    for (const LangOutputEntryData& lang : filterLangsEntries(*config)) {
        if (!acceptLangCode(lang, problems)) {
            continue;
        }
        // Only the folder is expanded for the language; the relative path is kept. With target
        // folder "/out/fr/", the source "a/b.po" goes to "/out/fr/a/b.po" unless
        // fixOutputExtension changes its ending.
        const QString targetFolder = config->replaceLangPattern(outputPattern, lang);
        for (const QString& relative : relatives) {
            FileTranslationInf record;
            record.setSourceLang(config->langRefItem());
            record.setTargetLang(lang);
            record.setSourceFile(sourceRoot + relative);
            record.setTargetFile(targetFolder + config->fixOutputExtension(relative));
            appendTarget(records, record, problems);
        }
    }
    return records;
}
