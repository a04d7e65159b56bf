#pragma once

#include <QCoreApplication>
#include <QString>

class InputAbstractEntryData;
class TrConfigProject;

// Checks a translation configuration and keeps the text of the first failure.
class TrValidation {
    Q_DECLARE_TR_FUNCTIONS(TrValidation)

public:
    // The project must outlive the validator.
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
    QString mErrorLocation;
    QString mErrorString;
    bool mErrorOccured = false;
};
