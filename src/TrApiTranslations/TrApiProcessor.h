#pragma once

#include "TrPseudoLocalization.h"

#include <QString>

class TrApiProcessorContext;

// Runs one service request on a phase-2 worker thread.
class TrApiProcessor {
public:
    enum ModeProcess {
        MODE_NONE = -1,
        MODE_TRANSLATE = 1,
        MODE_PSEUDO_TRANSLATE = 2,
        MODE_CHECKUP = 3,
    };

    // Stretches between these tags are never translated.
    static const QString TAG_START_UNTR;
    static const QString TAG_END_UNTR;

    TrApiProcessor() = default;

    void run(TrApiProcessorContext* context);

    static QString pseudoLocalizeHtmlIgnoreUntr(
        const QString& text, TrPseudoLocalization::ModeTransform mode, bool brackets);
    static QString decodeUntr(const QString& text);
};
