#pragma once

#include "FileTranslationInf.h"
#include "TrFileFingerprint.h"
#include "Translator.h"

// One target of a phase-1 job: the file pair and the catalogue being built for it.
class TmpTranslatorFileContext {
public:
    TmpTranslatorFileContext() = default;

    FileTranslationInf mFileInf;
    Translator mTranslator;
    bool mIsReference = false;
    // An existing target that could not be read is left untouched for the run.
    bool mSkipped = false;
    QString mSkipReason;
    // The target file as it was read; one changed since is not replaced.
    TrFileFingerprint mRead;
};
