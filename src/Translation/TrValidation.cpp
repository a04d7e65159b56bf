/*
 * Decides whether a project is fit for a run by making checks in a fixed order and stopping at the
 * first that fails. The composed checks chain with &&, and fail() stores the text and yields the
 * false that its callers pass on, so the text left behind is that of the earliest failure. Entries
 * are checked one at a time before the overlap check lists their files, and validateAll() turns to
 * the service last. Only validateAllExceptApiKey(), and validateAll() through it, clears old texts
 * first; a check called alone does not.
 */
#include "TrValidation.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "FileUtils.h"
#include "InputFileEntryData.h"
#include "InputFolderEntryData.h"
#include "LocalizationUtils.h"
#include "TrApiModule_Base.h"
#include "TrConfigProject.h"
#include "TrFileClaims.h"
#include "TrInputFileInfos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TrValidation::TrValidation(const TrConfigProject* project)
    : mProject(project)
{
}

void TrValidation::setErrorString(const QString& text)
{
    // Raised here and lowered nowhere in this class, so the flag tells whether an error was ever
    // set, while the text is the latest one.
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
    // Each entry is checked before validateDistinctFiles() lists the files, so a missing source is
    // reported by name before any overlap.
    for (const InputAbstractEntryData* entry : mProject->inputFilesData().entries()) {
        if (!validate(entry)) {
            return false;
        }
    }
    return validateDistinctFiles();
}

const TrRunFiles& TrValidation::runFiles()
{
    if (!mRunFiles) {
        // No problems list is passed, so targets that the listing refuses are not described here.
        mRunFiles = TrRunFiles::of(*mProject);
    }
    return *mRunFiles;
}

bool TrValidation::validateDistinctFiles()
{
    // An engaged but empty text means the search was made and found nothing. A stored overlap
    // fails again with the same text on a repeated call, without a new search.
    if (!mOverlap) {
        mOverlap = overlap();
    }
    return mOverlap->isEmpty() || fail(*mOverlap);
}

QString TrValidation::overlap()
{
    const QList<TrRunFiles::Job>& jobs = runFiles().jobs();
    TrFileClaims claims;
    // All sources are registered before the first target is claimed; otherwise a target that is
    // the source of a later job would be missed.
    for (const TrRunFiles::Job& job : jobs) {
        claims.addJob(job.mSource);
    }
    // The index j is the job's position in the order of the addJob() calls above, so both loops
    // must walk the list alike.
    for (int j = 0; j < jobs.size(); ++j) {
        for (const FileTranslationInf& record : jobs.at(j).mTargets) {
            const QString target = record.targetFile();
            const TrFileClaims::Overlap claim = claims.claim(j, target);
            // OWN_SOURCE is let through like NO_OVERLAP; the other results end the search with a
            // text.
            if (claim == TrFileClaims::NO_OVERLAP || claim == TrFileClaims::OWN_SOURCE) {
                continue;
            }
            // The cleaned, project-relative path serves the message only; the claim was made with
            // the target as the record gives it.
            const QString name = QDir::toNativeSeparators(
                mProject->relativePath(QDir::cleanPath(QFileInfo(target).absoluteFilePath())));
            if (claim == TrFileClaims::SOURCE_OF_A_JOB) {
                return tr("The file %1 is both a source and a target !").arg(name);
            }
            return claim == TrFileClaims::CLAIMED_BY_ITS_JOB
                ? tr("The file %1 is the target of two languages !").arg(name)
                : tr("The file %1 is the target of two inputs !").arg(name);
        }
    }
    return QString();
}

// The concrete type of the entry selects the checks; an entry that is neither a file nor a folder
// passes.
bool TrValidation::validate(const InputAbstractEntryData* entry)
{
    const QString& pattern = TrInputFileInfos::PATTERN_LANG;
    if (const auto* file = dynamic_cast<const InputFileEntryData*>(entry)) {
        const QString source = file->sourceInputFile();
        // Set before the checks, so errorLocation() names the entry looked at last, even when that
        // entry passed.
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
        // The language pattern in the resolved output folder is enough for every output type; the
        // type matters only when the pattern is missing.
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

// Entries are taken in project order, those that are not folders are skipped, and the first hit
// ends the search. The error texts and the flag stay untouched.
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
    // projectType() supplies the reason itself, and it becomes the error text unchanged.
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
    // The state of the service comes first, so a failed probe is reported with its own text and
    // not as a missing language.
    if (!FactoryModuleApiTranslate::currentTrServiceIsValid()) {
        return fail(FactoryModuleApiTranslate::getTrServiceInitErrorString());
    }
    return validateServiceLanguages();
}

bool TrValidation::validateServiceLanguages()
{
    // Known once a probe has fetched the service's list; until then nothing can be said.
    const TrApiModule_Base* module = FactoryModuleApiTranslate::getPlugin(mProject->pluginApiKey());
    // An empty list counts as unknown, not as a service without languages, so the check passes.
    if (!module || module->availableIsoCodes().isEmpty()) {
        return true;
    }
    // The reference language goes first and is therefore the one named when several languages are
    // not offered.
    QStringList codes { mProject->langRefItem().langIsoCode() };
    for (const LangOutputEntryData& lang : mProject->langTargetEntries()) {
        codes.append(lang.langIsoCode());
    }
    for (const QString& code : qAsConst(codes)) {
        // Empty codes are skipped here; an undefined reference language is the concern of
        // validateRefLang().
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
    // Clears the texts of an earlier look, so that after a pass errorString() is empty.
    clearErrors();
    // The entries' coherence is part of the first check: it lists every entry's files, so it
    // runs once.
    return validateMainEntriesFilesAndLanguages() && validateRefLang() && validateProjectType();
}

bool TrValidation::validateAll()
{
    return validateAllExceptApiKey() && validateApiKey();
}
