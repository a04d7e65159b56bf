#include "TrValidation.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "FileUtils.h"
#include "InputFileEntryData.h"
#include "InputFolderEntryData.h"
#include "LocalizationUtils.h"
#include "TrApiModule_Base.h"
#include "TrConfigProject.h"
#include "TrInputFileInfos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

namespace {

// One key for two spellings of one file: links resolved as far as the path exists (a
// target often does not yet), and the case folded where the file system ignores it.
QString fileKey(const QString& path)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QFileInfo existing(cleaned);
    QStringList missing;
    while (!existing.exists() && !existing.isRoot()) {
        missing.prepend(existing.fileName());
        existing.setFile(existing.absolutePath());
    }
    QString key = cleaned;
    if (existing.exists()) {
        key = QDir(existing.canonicalFilePath()).filePath(missing.join(QLatin1Char('/')));
    }
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    key = key.toCaseFolded();
#endif
    return key;
}

} // namespace

TrValidation::TrValidation(const TrConfigProject* project)
    : mProject(project)
{
}

void TrValidation::setErrorString(const QString& text)
{
    mErrorOccured = true;
    mErrorString = text;
}

void TrValidation::clearErrors()
{
    mErrorLocation.clear();
    mErrorString.clear();
}

QString TrValidation::label_ErrorPleaseCheckSettings()
{
    return tr("Error settings please check !");
}

bool TrValidation::fail(const QString& text)
{
    setErrorString(text);
    return false;
}

bool TrValidation::validateHasInputFiles()
{
    if (mProject->inputFilesData().isEmpty()) {
        return fail(tr("No entries !"));
    }
    return true;
}

bool TrValidation::validateInputFiles()
{
    return validateHasInputFiles() && validateCoherenceInputFiles();
}

bool TrValidation::validateCoherenceInputFiles()
{
    for (const InputAbstractEntryData* entry : mProject->inputFilesData().entries()) {
        if (!validate(entry)) {
            return false;
        }
    }
    return validateDistinctFiles();
}

bool TrValidation::validateDistinctFiles()
{
    // A job is one source of one entry, as the run groups them.
    struct Job {
        QString source;
        QList<FileTranslationInf> records;
    };
    QList<Job> jobs;
    QSet<QString> sources;
    for (const InputAbstractEntryData* entry : mProject->inputFilesData().entries()) {
        QMap<QString, int> bySource;
        for (const FileTranslationInf& record : entry->filesToGenerate(mProject)) {
            auto found = bySource.constFind(record.sourceFile());
            if (found == bySource.constEnd()) {
                found = bySource.insert(record.sourceFile(), jobs.size());
                jobs.append(
                    { QDir::cleanPath(QFileInfo(record.sourceFile()).absoluteFilePath()), {} });
                sources.insert(fileKey(record.sourceFile()));
            }
            jobs[found.value()].records.append(record);
        }
    }
    QHash<QString, int> writers;
    for (int j = 0; j < jobs.size(); ++j) {
        for (const FileTranslationInf& record : qAsConst(jobs.at(j).records)) {
            const QString target
                = QDir::cleanPath(QFileInfo(record.targetFile()).absoluteFilePath());
            // The run never writes a target that is its own source.
            if (target == jobs.at(j).source) {
                continue;
            }
            const QString key = fileKey(target);
            const QString name = QDir::toNativeSeparators(mProject->relativePath(target));
            if (sources.contains(key)) {
                return fail(tr("The file %1 is both a source and a target !").arg(name));
            }
            const auto writer = writers.constFind(key);
            if (writer != writers.constEnd()) {
                return fail(writer.value() == j
                        ? tr("The file %1 is the target of two languages !").arg(name)
                        : tr("The file %1 is the target of two inputs !").arg(name));
            }
            writers.insert(key, j);
        }
    }
    return true;
}

bool TrValidation::validate(const InputAbstractEntryData* entry)
{
    const QString& pattern = TrInputFileInfos::PATTERN_LANG;
    if (const auto* file = dynamic_cast<const InputFileEntryData*>(entry)) {
        const QString source = file->sourceInputFile();
        mErrorLocation = tr("Location error Input file") + QStringLiteral(" : ") + source;
        if (!QFile::exists(mProject->absolutePath(source))) {
            return fail(tr("File no exists !") + QStringLiteral(" : ") + source);
        }
        if (!file->customPatternOutputFile().contains(pattern)) {
            return fail(tr("Your motif file must contains '%1'").arg(pattern));
        }
        if (file->outputCurrentFolderPattern(mProject).isEmpty()) {
            return fail(tr("Please check the output folder (empty)"));
        }
        return true;
    }
    if (const auto* folder = dynamic_cast<const InputFolderEntryData*>(entry)) {
        const QString source = folder->sourceFolder();
        mErrorLocation = tr("Input folder") + QStringLiteral(" : ") + source;
        if (!FileUtils::folderExists(mProject->absolutePath(source))) {
            return fail(tr("Folder no exists !") + QStringLiteral(" : ") + source);
        }
        const QString output = folder->outPutFolder(mProject);
        if (output.isEmpty()) {
            return fail(tr("Please check the output folder (empty)"));
        }
        if (output.contains(pattern)) {
            return true;
        }
        if (folder->typeOutput() == InputFolderEntryData::OUTPUT_CUSTOM_FOLDER) {
            return fail(tr("Your output custom folder must contains '%1'").arg(pattern)
                + QLatin1Char('\n') + source);
        }
        if (folder->typeOutput() == InputFolderEntryData::OUTPUT_CUSTOM_GLOBAL_FOLDER) {
            return fail(tr("Your output global folder must contains '%1'").arg(pattern));
        }
        return false;
    }
    return true;
}

QString TrValidation::outputInsideInputWarning() const
{
    for (const InputAbstractEntryData* entry : mProject->inputFilesData().entries()) {
        const auto* folder = dynamic_cast<const InputFolderEntryData*>(entry);
        if (!folder) {
            continue;
        }
        const QStringList inside = InputFolderEntryData::outputFoldersInside(
            *mProject, mProject->absolutePath(folder->sourceFolder()));
        if (!inside.isEmpty()) {
            return tr("The output folder %1 lies inside the input folder %2: its files are "
                      "targets and are not read as sources.")
                .arg(QDir::toNativeSeparators(inside.first()),
                    QDir::toNativeSeparators(folder->sourceFolder()));
        }
    }
    return QString();
}

bool TrValidation::validateLanguages()
{
    if (mProject->langTargetEntries().isEmpty()) {
        return fail(tr("No langs target !"));
    }
    return true;
}

bool TrValidation::validateRefLang()
{
    if (mProject->langRefItem().langIsoCode().isEmpty()) {
        return fail(tr("Ref lang is not defined !"));
    }
    return true;
}

bool TrValidation::validateProjectType()
{
    QString error;
    if (!mProject->projectType(&error)) {
        return fail(error);
    }
    return true;
}

bool TrValidation::validateMainEntriesFilesAndLanguages()
{
    return validateInputFiles() && validateLanguages();
}

bool TrValidation::validateApiKey()
{
    if (!FactoryModuleApiTranslate::currentTrServiceIsValid()) {
        return fail(FactoryModuleApiTranslate::getTrServiceInitErrorString());
    }
    return validateServiceLanguages();
}

bool TrValidation::validateServiceLanguages()
{
    // Known once a probe has fetched the service's list; until then nothing can be said.
    const TrApiModule_Base* module = FactoryModuleApiTranslate::getPlugin(mProject->pluginApiKey());
    if (!module || module->availableIsoCodes().isEmpty()) {
        return true;
    }
    QStringList codes { mProject->langRefItem().langIsoCode() };
    for (const LangOutputEntryData& lang : mProject->langTargetEntries()) {
        codes.append(lang.langIsoCode());
    }
    for (const QString& code : qAsConst(codes)) {
        if (!code.isEmpty() && !module->compliantWithAPI(code)) {
            const QString label = LocalizationUtils::labelLanguage(code, true);
            return fail(tr("The translation service does not offer the language %1 !")
                            .arg(label.isEmpty() ? code : label));
        }
    }
    return true;
}

bool TrValidation::validateAllExceptApiKey()
{
    clearErrors();
    // The entries' coherence is part of the first check: it lists every entry's files, so it
    // runs once.
    return validateMainEntriesFilesAndLanguages() && validateRefLang() && validateProjectType();
}

bool TrValidation::validateAll()
{
    return validateAllExceptApiKey() && validateApiKey();
}
