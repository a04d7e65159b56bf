#pragma once

#include "TrRunFiles.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class InputAbstractEntryData;
class TrConfigProject;

// Checks a translation configuration and keeps the text of the first failure.
class TrValidation {
    Q_DECLARE_TR_FUNCTIONS(TrValidation)

public:
    // The project must outlive the validator. A validator is for one look at the project: the
    // run's files, and whether they overlap, are worked out once, by the first check that
    // needs them.
    explicit TrValidation(const TrConfigProject* project);

    void setErrorString(const QString& text);
    // The flag keeps its value.
    void clearErrors();
    bool errorOccured() const { return mErrorOccured; }
    QString errorString() const { return mErrorString; }
    QString errorLocation() const { return mErrorLocation; }

    static QString label_ErrorPleaseCheckSettings();

    bool validateHasInputFiles();
    bool validateInputFiles();
    bool validateCoherenceInputFiles();
    bool validate(const InputAbstractEntryData* entry);
    // The files of a run as it works them out: no target is another job's source, nor written
    // twice, or one job's results would overwrite another's.
    bool validateDistinctFiles();
    // Those files, listed once per validator: listing the folder entries is what a check costs.
    const TrRunFiles& runFiles();
    bool validateLanguages();
    bool validateRefLang();
    // Not a failure (such targets are never scanned as sources), but worth telling: the text
    // for the first output folder that lies inside an input folder, else empty.
    QString outputInsideInputWarning() const;
    bool validateProjectType();
    bool validateMainEntriesFilesAndLanguages();
    // The last service probe passed, and the service offers every language of the project
    // (when its list is known).
    bool validateApiKey();
    bool validateServiceLanguages();
    bool validateAllExceptApiKey();
    bool validateAll();

private:
    bool fail(const QString& text);
    // Why one job's results would overwrite another's; empty when none would.
    QString overlap();

    const TrConfigProject* mProject;
    std::optional<TrRunFiles> mRunFiles;
    std::optional<QString> mOverlap;
    QString mErrorLocation;
    QString mErrorString;
    bool mErrorOccured = false;
};
