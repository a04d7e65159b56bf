#pragma once

#include "FileTranslationInf.h"
#include "PoPluralRule.h"
#include "TrFileFingerprint.h"
#include "Translator.h"

// One target of a phase-1 job: the file pair and the catalogue being built for it.
class TmpTranslatorFileContext {
public:
    TmpTranslatorFileContext() = default;

    // For a PO target, the rule its writer will write: its plural messages carry exactly the
    // forms it names (msgfmt refuses any other count). Empty (no forms) for a TS target,
    // whose numerus forms follow Qt's rules.
    PoPluralRule poPluralRule() const;
    // Whether the target is written as a PO file (the writer picks the format by the name).
    bool writesPo() const;

    FileTranslationInf mFileInf;
    Translator mTranslator;
    bool mIsReference = false;
    // An existing target that could not be read is left untouched for the run.
    bool mSkipped = false;
    QString mSkipReason;
    // What the run tells of the target besides its messages, a line each.
    QStringList mNotes;
    // The target file as it was read; one changed since is not replaced.
    TrFileFingerprint mRead;
};
