#pragma once

#include "TrDatasContext.h"

#include <QStringList>

// One text to translate.
class TrInputItem : public TrDatasContext {
public:
    TrInputItem() = default;

    QString mText;
    // When set, the translation is placed into it at "{{translation}}".
    QString mEncapsulationPattern;
    // The format flags of the message as its catalogue declares them ("c-format",
    // "python-format", "no-c-format", ...): they say which placeholders the text holds.
    QStringList mFormatFlags;

    // 0: the text fills the first form; 1: it fills the other forms of a gettext plural
    // message (translated from its msgid_plural).
    static const int FORMS_FIRST = 0;
    static const int FORMS_PLURAL = 1;
    int mForms = FORMS_FIRST;
    // For a plural message of a PO target, laid out with the target's rule: the forms the
    // message carries, and those this text fills (its other text fills the rest). 0 and empty
    // for any other message, which mForms alone places.
    int mFormCount = 0;
    QList<int> mFilledForms;

    // The target message by position (job, target, message): unlike a pointer, no copy of
    // the job list can make it stale. The job index is set when the engine gathers the items.
    int mJobIndex = -1;
    int mTargetIndex = -1;
    int mMessageIndex = -1;

    // What the target message held before the run, given back when the request fails.
    QStringList mPreviousTranslations;
    QString mPreviousComment;
};
