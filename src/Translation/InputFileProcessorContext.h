#pragma once

#include "TmpTranslatorFileContext.h"
#include "TrCheckupInformation.h"
#include "TrConfigProject.h"
#include "TrInputItem.h"

#include <QList>
#include <QString>

// One phase-1 job: a source catalogue and the targets it produces.
class InputFileProcessorContext {
public:
    InputFileProcessorContext() = default;

    QString sourceFile() const { return mSourceFile; }
    // Only a job that ran to its end has targets fit to be written.
    bool isProcessed() const { return mProcessed; }

    TrConfigProject mConfig;
    QString mSourceFile;
    QList<TmpTranslatorFileContext> mTargets;
    bool mIsTemplate = false;
    // Messages of a translated input left out because their translation is empty.
    int mLeftOutUntranslated = 0;
    QList<TrInputItem> mItems;
    TrCheckupInformation mCounters;
    QString mErrorString;
    bool mErrorOccured = false;
    bool mProcessed = false;
    // A check-up writes nothing: its jobs drop their catalogues as soon as they are counted.
    bool mKeepCatalogues = true;
};
