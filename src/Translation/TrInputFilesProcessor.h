#pragma once

#include "InputFileProcessorContext.h"

#include <QList>
#include <QString>
#include <QStringList>

class TranslatorMessage;

// Value of the per-key maps of a job: an old target message and its stored digest.
class MapTrTempContext {
public:
    MapTrTempContext() = default;

    const TranslatorMessage* mMessage = nullptr;
    QString mDigest;
};

// Phase 1 of a run: which messages of each source need a machine translation.
class TrInputFilesProcessor {
public:
    TrInputFilesProcessor() = default;

    // One job per input entry and source file; targets the listing refused are described
    // in problems when given.
    static void prepareMemory(const TrConfigProject& config, QList<InputFileProcessorContext>& jobs,
        QStringList* problems = nullptr);
    // Runs on a pool thread; touches only the job.
    static void processInputTranslationFile(InputFileProcessorContext& job);

    // Wraps Sphinx cross-references of a gettext text in the no-translation tags; false when
    // a reference has no closing target, so the text must not be sent.
    static bool protectSphinxReferences(QString& text);
};
