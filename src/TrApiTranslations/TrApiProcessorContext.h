#pragma once

#include "TrApiCancellation.h"
#include "TrApiProcessor.h"
#include "TrInputItem.h"
#include "TrOutputItem.h"

#include <QString>

class TrApiAppSettingsEntry;

// One unit of phase-2 work: the module, its settings, the mode, the request and the answer.
class TrApiProcessorContext {
public:
    TrApiProcessorContext() = default;

    TrApiProcessor::ModeProcess modeProcess() const { return mModeProcess; }
    QString keyPlugin() const { return mKeyPlugin; }

    // From the application settings; may be null; never owned.
    const TrApiAppSettingsEntry* mSettings = nullptr;
    TrApiProcessor::ModeProcess mModeProcess = TrApiProcessor::MODE_NONE;
    QString mKeyPlugin;
    TrInputItem mInputItem;
    TrOutputItem mOutputItem;
    // Shared by the contexts of one run: cancelling it ends the module's waits at once.
    TrApiCancellation mCancellation;
};
